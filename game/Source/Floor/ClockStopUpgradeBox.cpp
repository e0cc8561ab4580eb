/*
 * Runs the clock-stop box. Each frame, unless it is upgrading, the box disables itself while the
 * level's clock is frozen and otherwise re-checks approval. A completed purchase freezes the clock
 * starting from the box's centre.
 */
#include "Floor/ClockStopUpgradeBox.h"

#include "Framework/ObjectDatabase.h"
#include "Level/QuillbeckLevel.h"
#include "Level/TutorialEventManager.h"

namespace Quillbeck
{
ClockStopUpgradeBox::ClockStopUpgradeBox(const std::vector<int>& costs)
    : StandardUpgradeBox(PowerupType::ClockStop, nullptr, costs)
{
    SetReceiver(this);
}

// The per-frame decision is skipped while upgrading, so a purchase in progress is not interrupted.
// It runs before the base update.
void ClockStopUpgradeBox::Update(float dt)
{
    if (GetState() != UpgradeBoxState::upgrading)
    {
        const QuillbeckLevel* level = QuillbeckLevel::FindCurrent();
        if (level && level->IsClockFrozen())
            EnterDisabled();
        else
            CheckApproval();
    }
    StandardUpgradeBox::Update(dt);
}

void ClockStopUpgradeBox::EnterReadyForUse()
{
    StandardUpgradeBox::EnterReadyForUse();
    TutorialEventManager::Instance()->FireEvent(TutorialEventType::ClockStopReadyForPurchase,
                                                GetTutorialPoint(), GetTutorialTarget());
}

// The freeze starts at the box's centre. For bounds (10, 20, 40, 30), that is (30, 35).
void ClockStopUpgradeBox::UpgradeCompleted(UpgradeBox* /*box*/, PowerupType::Value /*id*/)
{
    const Brantle::Rect<float>& bounds = GetBounds();
    if (QuillbeckLevel* level = QuillbeckLevel::FindCurrent())
        level->FreezeClock(
            Brantle::Vector2<float>(bounds.x + bounds.width * 0.5f, bounds.y + bounds.height * 0.5f));
}
} // namespace Quillbeck
