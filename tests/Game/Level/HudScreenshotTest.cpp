// Pictures of the play screen's meters (build-test/artifacts/GameModeHud.png
// and GameModeHudEndless.png), taken under Xvfb by tests/System/HudScreenshots.sh.
#include "Game/Level/StraightToPlay.h"
#include "Game/PlayHarness.h"

#include "Level/ApprovalMeter.h"
#include "Level/DollarMeter.h"
#include "Level/EndlessGame.h"
#include "Level/TutorialEventManager.h"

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
    ResetEndlessGame();
    TutorialEventManager::Instance()->SetEnabled(true);
}
} // namespace
