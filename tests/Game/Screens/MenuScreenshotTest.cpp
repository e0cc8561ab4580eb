// Pictures of the menu screens for build-test/artifacts (real renderer under
// Xvfb, see tests/System/MenuScreenshots.sh; without a display the harness
// only logs that it skipped them).
#include "Game/Screens/MenuScreenTestHelpers.h"

#include "Level/GameMode.h"
#include "Level/LevelManager.h"
#include "Resources/UserAccounts.h"
#include "Screens/AccountMode.h"
#include "Screens/CreditsMode.h"
#include "Screens/HighScoresMode.h"
#include "Screens/InGameMenuMode.h"
#include "Screens/InstructionsMode.h"
#include "Screens/NewAccountMode.h"
#include "Screens/OptionsMode.h"
#include "Screens/QuitConfirmMode.h"

using namespace Quillbeck;
using GameTest::PlayHarness;

namespace
{
TEST(MenuScreenshotTest, Screens)
{
    PlayHarness harness;
    const auto shoot = [&](Brantle::ApplicationMode* screen, const char* name)
    {
        harness.Push(screen);
        harness.StepSeconds(1.2f);
        EXPECT_EQ(harness.Stack().back(), name);
    };
    const auto pop = [&] { harness.Push(nullptr, Brantle::ModeChangePop); };

    for (const wchar_t* name : {L"Robin", L"Sam", L"Alex"})
        Brantle::CreateUserAccount(name);
    shoot(new AccountMode(), "AccountMode");
    // The first picture switches to the real renderer; the second shows the settled frame.
    harness.Screenshot("Account");
    harness.Step(5);
    harness.Screenshot("Account");
    shoot(new NewAccountMode(harness.TopAs<AccountMode>()), "NewAccountMode");
    harness.Type("Robin");
    harness.Step(30);
    harness.Screenshot("NewAccount");
    pop();
    pop();
    shoot(new HighScoresMode(2, 3), "HighScoresMode");
    harness.Screenshot("HighScores");
    pop();
    shoot(new CreditsMode(), "CreditsMode");
    harness.Screenshot("Credits");
    pop();

    // The dialogs of play, over a level of the data set.
    LevelManager* manager = LevelManager::Instance();
    manager->LoadProgression();
    manager->StartCareer();
    manager->SetCurrentLevel(0, 1);
    harness.Push(new GameMode(false));
    harness.StepSeconds(1.2f);
    while (harness.Stack().back() != "NewFeatureIntroMode" && harness.Stack().back() != "GameMode")
        pop();
    ASSERT_EQ(harness.Stack().back(), "NewFeatureIntroMode");
    harness.StepSeconds(1.2f);
    harness.Screenshot("NewFeatureIntro");
    while (harness.Stack().back() != "GameMode")
        pop();
    harness.Step(100);
    shoot(new InGameMenuMode(false), "InGameMenuMode");
    harness.Screenshot("InGameMenu");
    shoot(new OptionsMode(), "OptionsMode");
    harness.Screenshot("Options");
    pop();
    shoot(new QuitConfirmMode(false), "QuitConfirmMode");
    harness.Screenshot("QuitConfirm");
    pop();
    shoot(new InstructionsMode(), "InstructionsMode");
    harness.Screenshot("Instructions");
    EXPECT_EQ(harness.CountLogLines("not found"), 0) << harness.Log();
}
} // namespace
