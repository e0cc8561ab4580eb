// Pictures of the play screen's meters (build-test/artifacts/GameModeHud.png,
// GameModeHudSuperGoal.png and GameModeHudEndless.png) and of an endless tip
// pointing at the top of the floor (EndlessTipTop.png), taken under Xvfb by
// tests/System/HudScreenshots.sh.
#include "Game/Level/StraightToPlay.h"
#include "Game/PlayHarness.h"

#include "Foundation/GameTextManager.h"
#include "Level/ApprovalMeter.h"
#include "Level/DollarMeter.h"
#include "Level/EndlessGame.h"
#include "Level/GameInterruptMode.h"
#include "Level/TutorialEventManager.h"
#include "Level/TutorialEventPointer.h"

#include "Base/Rect.h"

#include <gtest/gtest.h>

using namespace Quillbeck;
using GameTest::PlayHarness;

namespace
{
TEST(HudScreenshotTest, PlayScreenMeters)
{
    PlayHarness harness;
    // No tutorial boxes over the meters.
    TutorialEventManager::Instance()->SetEnabled(false);
    LevelTest::PlayCareerLevel(harness, 0, 0);
    harness.Step();
    auto* approval = harness.FindAs<ApprovalMeter>("ApprovalMeter");
    auto* dollars = harness.FindAs<DollarMeter>("DollarMeter");
    ASSERT_NE(approval, nullptr);
    ASSERT_NE(dollars, nullptr);
    approval->AddApproval(3.5f);
    for (int i = 0; i < dollars->GetGoal() * 3 / 5; ++i)
        dollars->OnDollarArrived();
    harness.StepSeconds(1.5f);
    harness.Screenshot("GameModeHud");
    // Past the goal the plaque names the super goal.
    while (!dollars->IsOverGoal() && dollars->HasExpertGoal())
        dollars->OnDollarArrived();
    harness.StepSeconds(1.5f);
    harness.Screenshot("GameModeHudSuperGoal");

    harness.Push(nullptr, Brantle::ModeChangePop);
    LevelTest::PlayEndlessShift(harness, DepartmentType::Fashion);
    harness.Step();
    dollars = harness.FindAs<DollarMeter>("DollarMeter");
    approval = harness.FindAs<ApprovalMeter>("ApprovalMeter");
    ASSERT_NE(dollars, nullptr);
    approval->AddApproval(5.0f);
    for (int i = 0; i < dollars->GetGoal() + 85; ++i)
        dollars->OnDollarArrived();
    harness.Step(10);
    EXPECT_EQ(harness.CountLogLines("Message box"), 0) << harness.Log();
    harness.Screenshot("GameModeHudEndless");
    // A customer's request at the top of the floor: the box stays on the screen.
    harness.Push(new GameInterruptMode(
        new TutorialEventPointer({520.0f, 30.0f}, TutorialEventPointer::BottomRight,
                                 GameTextManager::Instance()->GetText("gametext.TutorialObjectRequest")),
        Brantle::Rect<float>(500.0f, 20.0f, 40.0f, 20.0f)));
    harness.Step(5);
    harness.Screenshot("EndlessTipTop");
    harness.Push(nullptr, Brantle::ModeChangePop);
    harness.Step();
    ResetEndlessGame();
    TutorialEventManager::Instance()->SetEnabled(true);
}
} // namespace
