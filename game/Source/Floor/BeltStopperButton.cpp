/*
 * Handles one belt-stopper button, which moves through idle, ready, inUse and used. The box arms
 * the button with EnterReady. A click in the ready state stops the conveyer and schedules Resume
 * under a named task after the level's pause time. A second click cancels that task and resumes
 * early. Resume marks the button used, restarts the belt and tells the box, which counts the stop.
 * Press and hover handlers only change the look; all state changes happen in OnClick and Resume.
 */
#include "Floor/BeltStopperButton.h"

#include "Floor/BeltStopperUpgradeBox.h"
#include "Floor/Conveyer.h"
#include "Floor/UpgradeBox.h"
#include "Foundation/FunctionTask.h"
#include "Framework/SerialTask.h"
#include "Level/QuillbeckLevel.h"

namespace Quillbeck
{
namespace
{
// The shared name lets OnClick cancel the pending delayed Resume when the belt is restarted early.
const Brantle::InternedName& ResumeTaskName()
{
    static const Brantle::InternedName name("ResumeTask");
    return name;
}
} // namespace

// Its visibility is set directly by the box's ApplyVisibility, not inherited from its parent.
BeltStopperButton::BeltStopperButton(BeltStopperUpgradeBox* box, Conveyer* conveyer)
    : AnimatedSpriteObject(Depth, "BeltStopperButtonSpriteType"), m_conveyer(conveyer), m_box(box)
{
    SetFollowsParentVisibility(false);
    EnterIdle();
}

Brantle::InternedName BeltStopperButton::GetTypeName() const
{
    static const Brantle::InternedName name("BeltStopperButton");
    return name;
}

void BeltStopperButton::PlayLook(const char* animation)
{
    UpgradeBox::PlayAnimation(this, animation);
}

// Idle and ready both fall to "normal".
void BeltStopperButton::ShowState()
{
    switch (m_state)
    {
    case BeltStopperButtonState::inUse:
        PlayLook("inUse");
        break;
    case BeltStopperButtonState::used:
        PlayLook("inactive");
        break;
    default:
        PlayLook("normal");
        break;
    }
}

void BeltStopperButton::EnterIdle()
{
    m_state = BeltStopperButtonState::idle;
    PlayLook("normal");
}

void BeltStopperButton::EnterReady()
{
    m_state = BeltStopperButtonState::ready;
    PlayLook("normal");
}

// A ready button refuses input while its belt is stopped, which is how another button holding the
// belt blocks it.
bool BeltStopperButton::IsActive() const
{
    if (m_state == BeltStopperButtonState::inUse)
        return true;
    return m_state == BeltStopperButtonState::ready && !(m_conveyer && m_conveyer->IsStopped());
}

// The return value of true applies in every state, even when nothing changes.
bool BeltStopperButton::OnPress(const Brantle::Vector2<float>& /*point*/)
{
    // The pressed look shows what the click does: stop the belt or end the stop.
    if (m_state == BeltStopperButtonState::ready)
        PlayLook("inUse");
    else if (m_state == BeltStopperButtonState::inUse)
        PlayLook("inactive");
    else
        ShowState();
    return true;
}

// Re-entering with the mouse shows the same preview as a press.
bool BeltStopperButton::OnMouseEnter(const Brantle::Vector2<float>& point)
{
    return OnPress(point);
}

bool BeltStopperButton::OnMouseLeave(const Brantle::Vector2<float>& /*point*/)
{
    ShowState();
    return true;
}

bool BeltStopperButton::OnReleaseOutside(const Brantle::Vector2<float>& point)
{
    return OnMouseLeave(point);
}

bool BeltStopperButton::OnClick(const Brantle::Vector2<float>& /*point*/)
{
    // The click reaches the pressed button even when its state changed while
    // the mouse was held: only a ready button on a running belt stops, only a
    // button in use resumes.
    if (m_state == BeltStopperButtonState::ready && !(m_conveyer && m_conveyer->IsStopped()))
    {
        if (m_conveyer)
            m_conveyer->Stop();
        const QuillbeckLevel* level = QuillbeckLevel::FindCurrent();
        // With no current level, the pause is 0, so Resume is scheduled with no delay.
        const float pause = level ? level->GetConveyerUpgradePauseTime() : 0.0f;
        SetNamedTask(ResumeTaskName(), Brantle::DelayTask(pause, new FunctionTask<BeltStopperButton>(
                                                                     &BeltStopperButton::Resume)));
        m_state = BeltStopperButtonState::inUse;
        PlayLook("inUse");
    }
    else if (m_state == BeltStopperButtonState::inUse)
    {
        // Cancels the delayed Resume before ending the stop early, so the box is not told twice.
        ClearNamedTask(ResumeTaskName());
        Resume();
    }
    else
        ShowState();
    return true;
}

// The guard makes a late or repeated call harmless. For example, after an early resume the state
// is already used and the call returns at once.
Brantle::TaskStatus BeltStopperButton::Resume()
{
    if (m_state != BeltStopperButtonState::inUse)
        return Brantle::TaskFinished;
    m_state = BeltStopperButtonState::used;
    PlayLook("inactive");
    if (m_conveyer)
        m_conveyer->Resume();
    if (m_box)
        m_box->OnStopperUsed();
    return Brantle::TaskFinished;
}
} // namespace Quillbeck
