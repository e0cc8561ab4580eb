// Pictures for build-test/artifacts of the screens no other picture shows:
// the profile delete question, the pause menu's main-menu question, a
// department's story movie and the commercial (real renderer under Xvfb, see
// tests/System/ScreenScreenshots.sh; without a display the harness only logs
// that it skipped them).
#include "Game/Screens/MenuScreenTestHelpers.h"

#include "Level/GameMode.h"
#include "Level/LevelManager.h"
#include "Resources/UserAccounts.h"
#include "Screens/AccountMode.h"
#include "Screens/DeleteAccountMode.h"
#include "Screens/InGameMenuMode.h"
#include "Screens/InterstitialMode.h"
#include "Screens/IntroMovieMode.h"
#include "Screens/MainMenuConfirmMode.h"

using namespace Quillbeck;
using GameTest::PlayHarness;

namespace
{
TEST(ScreenScreenshotTest, DialogsAndMovies)
{
    PlayHarness harness;
    const auto show = [&](Brantle::ApplicationMode* screen, const char* name, float seconds)
    {
        harness.Push(screen);
        harness.StepSeconds(seconds);
        ASSERT_EQ(harness.Stack().back(), name);
    };
    const auto pop = [&] { harness.Push(nullptr, Brantle::ModeChangePop); };

    Brantle::CreateUserAccount(L"Robin");
    show(new AccountMode(), "AccountMode", 1.2f);
    show(new DeleteAccountMode(L"Robin"), "DeleteAccountMode", 1.2f);
    // The first picture switches to the real renderer; the second shows the settled frame.
    harness.Screenshot("DeleteAccount");
    harness.Step(5);
    harness.Screenshot("DeleteAccount");
    pop();
    pop();

    LevelManager* manager = LevelManager::Instance();
    manager->LoadProgression();
    manager->StartCareer();
    manager->SetCurrentLevel(0, 1);
    harness.Push(new GameMode(false));
    harness.StepSeconds(1.2f);
    while (harness.Stack().back() != "GameMode")
        pop();
    harness.Step(100);
    show(new InGameMenuMode(false), "InGameMenuMode", 1.2f);
    show(new MainMenuConfirmMode(false), "MainMenuConfirmMode", 1.2f);
    harness.Screenshot("MainMenuConfirm");
    pop();
    pop();
    pop();

    // Well into each movie, where its pictures are up.
    show(new InterstitialMode("FashionIntro"), "InterstitialMode", 6.0f);
    harness.Screenshot("Interstitial");
    pop();
    show(new IntroMovieMode(), "IntroMovieMode", 6.0f);
    harness.Screenshot("IntroMovie");
    EXPECT_EQ(harness.CountLogLines("not found"), 0) << harness.Log();
    EXPECT_EQ(harness.CountLogLines("Message box"), 0) << harness.Log();
}
} // namespace
