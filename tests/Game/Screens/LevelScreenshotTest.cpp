// Pictures of the level intro, win and lose screens and of the tutorial
// pointer over a real play screen, to <build>/artifacts (taken under Xvfb by
// tests/System/LevelScreenshots.sh; without a display the pictures are skipped).
#include "Game/PlayHarness.h"

#include "Base/Rect.h"
#include "Level/GameInterruptMode.h"
#include "Level/GameMode.h"
#include "Level/LevelManager.h"
#include "Level/TutorialEventPointer.h"
#include "Resources/UserAccount.h"
#include "Resources/UserAccounts.h"
#include "Screens/LevelLoseMode.h"
#include "Screens/LevelWinMode.h"

#include <gtest/gtest.h>

using namespace Quillbeck;
using GameTest::PlayHarness;

TEST(LevelScreenshotTest, LevelScreens)
{
    PlayHarness harness;
    LevelManager* manager = LevelManager::Instance();
    manager->LoadProgression();
    manager->StartCareer();
    // The first level: its briefing is the longest the owner gives.
    manager->SetCurrentLevel(0, 0);
    harness.Push(new GameMode(false));
    // The first level's how-to-play pages lie over the intro.
    if (harness.Stack().back() == "GameIntroHelpMode")
        harness.Push(nullptr, Brantle::ModeChangePop);
    ASSERT_EQ(harness.Stack().back(), "LevelIntroMode");
    harness.StepSeconds(4.0f);
    harness.Screenshot("LevelIntro");

    while (harness.Stack().back() != "GameMode")
        harness.Push(nullptr, Brantle::ModeChangePop);
    harness.Step(10);
    harness.Push(new GameInterruptMode(
        new TutorialEventPointer({450, 120}, 4, L"Your first customer is here! Drop goods into the cart."),
        Brantle::Rect<float>(400, 100, 100, 40)));
    harness.Step(5);
    harness.Screenshot("TutorialPointer");
    harness.Push(nullptr, Brantle::ModeChangePop);

    harness.Push(new LevelWinMode(245, true, 3, 2, 6, false));
    harness.StepSeconds(1.2f);
    harness.Screenshot("LevelWin");
    harness.Push(nullptr, Brantle::ModeChangePop);

    harness.Push(new LevelLoseMode(
        false, 96, 180, L"A full cart is worth more than two half-full ones. Fill the gaps first."));
    harness.StepSeconds(1.5f);
    harness.Screenshot("LevelLose");
    EXPECT_EQ(harness.CountLogLines("Message box"), 0) << harness.Log();
    EXPECT_EQ(harness.CountLogLines("not found"), 0) << harness.Log();
}
