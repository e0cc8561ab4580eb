// Pictures of the start-up screens in a real window under an X server:
// build-test/artifacts/Splash.png, Loading.png and MainMenu.png.
#include "Game/PlayHarness.h"

#include "Screens/LoadingMode.h"
#include "Screens/SplashMode.h"

#include "Framework/Window.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <set>
#include <thread>

using GameTest::PlayHarness;

namespace
{
// Distinct colours on a coarse grid: a finished picture has many.
std::size_t Colours(const PlayHarness& h)
{
    // Samples every 7th pixel of the 800 x 600 screen: 115 columns by 86 rows, 9890 samples. A
    // blank or half-drawn frame yields only a few distinct values.
    std::set<std::uint32_t> colours;
    for (int y = 0; y < 600; y += 7)
        for (int x = 0; x < 800; x += 7)
            colours.insert(h.ScreenshotPixel(x, y));
    return colours.size();
}

TEST(StartupScreenshotTest, SplashLoadingAndMainMenu)
{
    // The test only runs when the environment variable is set.
    if (!std::getenv("QUILLBECK_SCREENSHOTS"))
        GTEST_SKIP() << "run under an X server by tests/System/StartupScreenshots.sh";
    GameTest::PlayHarnessOptions options;
    options.loadStartupGroups = false;
    options.realDisplay = true;
    PlayHarness h(options);
    h.Push(new Quillbeck::SplashMode, Brantle::ModeChangeReplace);
    h.StepSeconds(1.0f);
    ASSERT_TRUE(h.Screenshot("Splash"));
    EXPECT_GT(Colours(h), 20u);

    h.Push(new Quillbeck::LoadingMode, Brantle::ModeChangeReplace);
    h.StepSeconds(2.5f);
    ASSERT_TRUE(h.Screenshot("Loading"));
    EXPECT_GT(Colours(h), 20u);

    // Waits up to 60 s of real time (12000 ms in 5 ms sleeps) for the loading worker, because
    // stepping game time does not give it real time. The 3 s of steps that follow let the screen
    // switch to the main menu.
    for (int waited = 0; waited < 60000 && !h.TopAs<Quillbeck::LoadingMode>()->IsWorkerFinished();
         waited += 5)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    h.StepSeconds(3.0f);
    ASSERT_EQ(h.Stack(), std::vector<std::string>{"MainMenuMode"});
    h.StepSeconds(2.0f);
    ASSERT_TRUE(h.Screenshot("MainMenu"));
    // The main menu is held to a higher bar than the other two screens: more than 40 colours.
    EXPECT_GT(Colours(h), 40u);
    EXPECT_EQ(h.CountLogLines("not found"), 0) << h.Log();
    EXPECT_EQ(h.CountLogLines("rror"), 0) << h.Log();
}
} // namespace
