// Pictures of the store owner, the goal sign with its confetti and the
// customer line in a data-set level (build-test/artifacts/PlayGoal.png) and of
// the owner's warning bubble in an endless shift (EndlessWarning.png), taken
// under Xvfb by tests/System/OwnerScreenshots.sh.
#include "Game/Level/StraightToPlay.h"
#include "Game/PlayHarness.h"

#include "Level/DollarMeter.h"
#include "Level/EndlessGame.h"
#include "Level/MrBoffoMeter.h"
#include "Level/QuillbeckLevel.h"
#include "Level/TutorialEventManager.h"

#include <gtest/gtest.h>

using namespace Quillbeck;
using GameTest::PlayHarness;

namespace
{
TEST(OwnerScreenshotTest, GoalSignConfettiAndWarningBubble)
{
    PlayHarness harness;
    TutorialEventManager::Instance()->SetEnabled(false);
    LevelTest::PlayCareerLevel(harness, 0, 0);
    harness.Step();
    auto* level = harness.FindAs<QuillbeckLevel>("QuillbeckLevel");
    auto* dollars = harness.FindAs<DollarMeter>("DollarMeter");
    ASSERT_NE(level, nullptr);
    ASSERT_NE(dollars, nullptr);
    for (int i = 0; i < 3; ++i)
        level->OnCustomerLeftLine();
    while (dollars->GetDollars() < dollars->GetGoal())
        dollars->OnDollarArrived();
    level->AddDollars(dollars->GetGoal());
    harness.StepSeconds(0.9f);
    EXPECT_EQ(harness.CountLogLines("not found"), 0) << harness.Log();
    harness.Screenshot("PlayGoal");

    harness.Push(nullptr, Brantle::ModeChangePop);
    LevelTest::PlayEndlessShift(harness, DepartmentType::Fashion);
    harness.Step();
    auto* owner = harness.FindAs<MrBoffoMeter>("MrBoffoMeter");
    ASSERT_NE(owner, nullptr);
    owner->WarnShiftEnding();
    harness.StepSeconds(0.5f);
    EXPECT_EQ(harness.CountLogLines("Message box"), 0) << harness.Log();
    harness.Screenshot("EndlessWarning");
    ResetEndlessGame();
    TutorialEventManager::Instance()->SetEnabled(true);
}
} // namespace
