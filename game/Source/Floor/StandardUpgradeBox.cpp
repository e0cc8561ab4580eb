/*
 * Builds the standard goodie box from three sprites (dome, base and label), each attached as a
 * child and added to the current object database, then turns UpgradeBox's state changes into their
 * animations and into the price row's count and lighting. Visibility is kept as one flag per
 * piece, set by the state handlers, plus the blink flag m_hidden. Every change goes through
 * ApplyVisibility, which combines them, so a Show after a blink brings back whatever the state
 * last chose. OnUpgradeFinished uses a cue point so the base's animation ends before a one-shot
 * effect sprite plays and then destroys itself.
 */
#include "Floor/StandardUpgradeBox.h"

#include "Floor/Thumb.h"
#include "Foundation/AnimatedSpriteObject.h"
#include "Foundation/AnimationTask.h"
#include "Foundation/FunctionTask.h"
#include "Foundation/TaskSequences.h"
#include "Framework/AlphaTask.h"
#include "Framework/CuePoint.h"
#include "Framework/CuePointTask.h"
#include "Framework/ObjectDatabase.h"
#include "Framework/ParallelTask.h"
#include "Framework/SelfDestructTask.h"
#include "Framework/SerialTask.h"
#include "Framework/VisibleTask.h"

#include <string>

namespace Quillbeck
{
using Brantle::Vector2;

namespace
{
constexpr float BaseOffsetY = 69.0f;
const Vector2<float> LabelOffset(14.0f, 48.0f);
const Vector2<float> ShineOffset(3.0f, 3.0f);
const Vector2<float> ThumbRowCentre(48.0f, 15.0f);
const Vector2<float> EffectOffset(4.0f, -3.0f);

// The sprite is placed at the box's location at the time of the call plus the offset; being
// attached, it then follows later moves of the box. It joins the object database only when one is
// current.
AnimatedSpriteObject* AddSprite(MyMovingObject* box, float depth, const std::string& type,
                                const Vector2<float>& offset)
{
    auto* sprite = new AnimatedSpriteObject(depth, type);
    const Vector2<float>& location = box->GetLocation();
    sprite->SetLocation(Vector2<float>(location.x + offset.x, location.y + offset.y));
    box->AttachChild(sprite);
    if (Brantle::ObjectDatabase* screen = Brantle::ObjectDatabase::GetCurrent())
        screen->AddObject(sprite);
    return sprite;
}

std::string LabelTypeName(PowerupType::Value id)
{
    // An id outside 0..Count-1 gives an empty prefix, so the type becomes plain "LabelSpriteType"
    // and PowerupTypeNames is not indexed.
    const char* name = id >= 0 && id < PowerupType::Count ? PowerupTypeNames[id] : "";
    return std::string(name) + "LabelSpriteType";
}
} // namespace

StandardUpgradeBox::StandardUpgradeBox(PowerupType::Value id, PowerupReceiver* receiver,
                                       const std::vector<int>& costs)
    : UpgradeBox(id, receiver, costs, ShineOffset, BoxDepth + 0.04f)
{
    SetDepth(BoxDepth);
    m_dome = AddSprite(this, BoxDepth + 0.03f, "UpgradeBoxDomeSpriteType", Vector2<float>(0.0f, 0.0f));
    m_base = AddSprite(this, BoxDepth, "UpgradeBoxBaseSpriteType", Vector2<float>(0.0f, BaseOffsetY));
    m_label = AddSprite(this, BoxDepth + 0.01f, LabelTypeName(id), LabelOffset);
    const Vector2<float>& location = GetLocation();
    // Height runs from the dome's top to the base's bottom. With the box at y = 100 and a 40-pixel
    // base at y = 169, bottom is 209 and the height is 109.
    const float bottom = m_base->GetLocation().y + m_base->GetHeight();
    SetBounds(
        Brantle::Rect<float>(location.x, location.y, m_dome->GetWidth(), bottom - m_dome->GetLocation().y));
    // Runs the level through this class's override now that the sprites exist. A virtual call made
    // from UpgradeBox's constructor would reach only UpgradeBox's own version.
    SetLevel(GetLevel());
}

void StandardUpgradeBox::Hide()
{
    m_hidden = true;
    ApplyVisibility();
}

void StandardUpgradeBox::Show()
{
    m_hidden = false;
    ApplyVisibility();
}

void StandardUpgradeBox::ApplyVisibility()
{
    // A piece shows only when no blink is on and its own flag is set.
    m_base->SetVisible(!m_hidden && m_baseVisible);
    m_label->SetVisible(!m_hidden && m_labelVisible);
    m_dome->SetVisible(!m_hidden && m_domeVisible);
    SetThumbsVisible(!m_hidden && m_thumbsVisible);
}

void StandardUpgradeBox::SetLevel(int level)
{
    UpgradeBox::SetLevel(level);
    const UpgradeBoxState::Value state = GetState();
    // The row shows the price of the current level and is lit only in readyForUse.
    SetThumbCount(GetCostAt(level), false, ThumbRowCentre, MyMovingObject::GetDepth() + 0.05f,
                  state == UpgradeBoxState::readyForUse);
    // Any state other than these two hides the row until a later state shows it again.
    m_thumbsVisible = state == UpgradeBoxState::readyForUse || state == UpgradeBoxState::waitingOnApproval;
    ApplyVisibility();
}

void StandardUpgradeBox::ShowForSale(const char* domeAnimation, bool lit)
{
    // Cancels a label-hiding task still pending from EnterDisabled; without this, the label would
    // vanish soon after the box went back on sale.
    m_label->ClearTasks();
    m_labelVisible = true;
    PlayAnimation(m_dome, domeAnimation);
    m_thumbsVisible = true;
    SetThumbsLit(lit);
    ApplyVisibility();
}

void StandardUpgradeBox::EnterWaitingOnApproval()
{
    UpgradeBox::EnterWaitingOnApproval();
    ShowForSale("waitingOnApproval", false);
}

void StandardUpgradeBox::EnterReadyForUse()
{
    UpgradeBox::EnterReadyForUse();
    ShowForSale("readyForUse", true);
}

void StandardUpgradeBox::EnterUpgrading()
{
    UpgradeBox::EnterUpgrading();
    // Upgrading keeps the waiting dome animation but lights the row.
    ShowForSale("waitingOnApproval", true);
}

void StandardUpgradeBox::EnterDisabled()
{
    // Entering disabled twice would queue the animations and the hide task again.
    if (GetState() == UpgradeBoxState::disabled)
        return;
    UpgradeBox::EnterDisabled();
    m_label->ClearTasks();
    // The label disappears LabelHideDelay seconds later rather than at once, and clearing first
    // leaves only one such task.
    m_label->AddTask(Brantle::DelayTask(LabelHideDelay, new FunctionTask<AnimatedSpriteObject>(
                                                            [this](AnimatedSpriteObject*, float)
                                                            {
                                                                m_labelVisible = false;
                                                                ApplyVisibility();
                                                                return Brantle::TaskFinished;
                                                            })));
    // Queued, so both disabled animations start after the ones currently playing.
    PlayAnimation(m_dome, "disabled", AnimationTask::ModeQueue);
    PlayAnimation(m_base, "disabled", AnimationTask::ModeQueue);
    m_thumbsVisible = false;
    ApplyVisibility();
}

void StandardUpgradeBox::OnUpgradeFinished()
{
    PlayAnimation(m_dome, "upgradeGenerated");
    // The cue point is appended after the base's animation, so it is reached only when that
    // animation ends.
    Brantle::CuePoint* meeting = Brantle::CuePoint::CreateAnonymousCuePoint();
    m_base->AddTask(AppendCuePoint(AnimationOrNothing(m_base, "upgradeGenerated", true), meeting));

    const Vector2<float>& location = GetLocation();
    auto* effect = new AnimatedSpriteObject(MyMovingObject::GetDepth() + 0.06f, "UpgradeBoxEffectSpriteType");
    effect->SetLocation(Vector2<float>(location.x + EffectOffset.x, location.y + EffectOffset.y));
    // The effect starts hidden. Its sequence waits on the cue point, then shows the effect, plays
    // "default" and removes the effect.
    effect->SetVisible(false);
    AttachChild(effect);
    if (Brantle::ObjectDatabase* screen = Brantle::ObjectDatabase::GetCurrent())
        screen->AddObject(effect);
    auto* sequence = new Brantle::SerialTask(new Brantle::CuePointTask(meeting));
    sequence->AddTask(new Brantle::VisibleTask(true));
    sequence->AddTask(AnimationOrNothing(effect, "default", true));
    sequence->AddTask(new Brantle::SelfDestructTask);
    effect->AddTask(sequence);
}

Vector2<float> StandardUpgradeBox::GetTutorialPoint() const
{
    const Brantle::Rect<float> bounds = GetBounds();
    // With bounds (100, 200, 96, 120) the point is (148, 220).
    return Vector2<float>(bounds.x + bounds.width * 0.5f, bounds.y + bounds.height * 0.5f - 40.0f);
}

void StandardUpgradeBox::FadeInPiece(MyMovingObject* piece)
{
    // Hidden and fully transparent first, so the piece stays unseen through the delay. It then
    // becomes visible while the alpha rises to 1 over GetPieceFadeInTime.
    piece->Hide();
    piece->SetAlpha(0.0f);
    piece->AddTask(
        Brantle::DelayTask(GetPieceAppearDelay(),
                           new Brantle::ParallelTask(false, new Brantle::VisibleTask(true),
                                                     new Brantle::AlphaTask(1.0f, GetPieceFadeInTime()))));
}
} // namespace Quillbeck
