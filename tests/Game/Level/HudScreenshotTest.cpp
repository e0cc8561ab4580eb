// Pictures of the play screen's meters (build-test/artifacts/GameModeHud.png
// and GameModeHudEndless.png), taken under Xvfb by tests/System/HudScreenshots.sh.
#include "Game/PlayHarness.h"

#include "Level/ApprovalMeter.h"
#include "Level/DollarMeter.h"
#include "Level/EndlessGame.h"
#include "Level/GameMode.h"
#include "Level/LevelManager.h"
#include "Level/TutorialEventManager.h"

#include <gtest/gtest.h>

using namespace Quillbeck;
using GameTest::PlayHarness;

namespace
{
void PopToPlay(PlayHarness& harness)
{
    while (harness.Stack().back() != "GameMode")
        harness.Push(nullptr, Brantle::ModeChangePop);
}

TEST(HudScreenshotTest, PlayScreenMeters)
{
    PlayHarness harness;
    // No tutorial boxes over the meters.
    TutorialEventManager::Instance()->SetEnabled(false);
    LevelManager* manager = LevelManager::Instance();
    manager->LoadProgression();
    manager->StartCareer();
    manager->SetCurrentLevel(0, 0);
    harness.Push(new GameMode(false));
    PopToPlay(harness);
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
    manager->StartEndless();
    manager->SelectEndlessDepartment(DepartmentType::Fashion);
    ResetEndlessGame();
    harness.Push(new GameMode(true));
    PopToPlay(harness);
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
