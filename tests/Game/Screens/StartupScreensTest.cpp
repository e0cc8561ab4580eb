// The start-up chain on the real data set: splash cards, the intro movie and
// the loading screen up to the main menu, with the keys and clicks that skip.
#include "Game/PlayHarness.h"

#include "Foundation/FlashPlayer.h"
#include "Screens/IntroMovieMode.h"
#include "Screens/LoadingMode.h"
#include "Screens/SplashMode.h"

#include "Audio/BASSSoundManager.h"
#include "Framework/ImageSpriteObject.h"
#include "Framework/Window.h"
#include "Platform/VirtualKeys.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

using namespace Quillbeck;
using GameTest::PlayHarness;
using GameTest::PlayHarnessOptions;

namespace
{
using Stack = std::vector<std::string>;

PlayHarnessOptions WithoutStartupGroups()
{
    PlayHarnessOptions options;
    // The loading screen loads them.
    options.loadStartupGroups = false;
    return options;
}

class StartupScreensTest : public ::testing::Test
{
protected:
    void StartSplash() { harness.Push(new SplashMode, Brantle::ModeChangeReplace); }
    // Steps one at a time until the top screen is named name; the steps taken,
    // or -1. On the loading screen each step also waits a little, so that its
    // worker gets the real time it needs while game time runs fast.
    int StepUntil(const std::string& name, int limit)
    {
        for (int steps = 1; steps <= limit; ++steps)
        {
            if (harness.TopAs<LoadingMode>())
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            harness.Step();
            if (harness.Stack().back() == name)
                return steps;
        }
        return -1;
    }
    // The splash cards up now.
    int CountCards()
    {
        Brantle::ApplicationMode* screen = harness.Top();
        int count = 0;
        unsigned cursor = 0;
        for (Brantle::ObjectHandle handle = screen->FirstLiveHandle(cursor); screen->IsValid(handle);
             handle = screen->NextLiveHandle(cursor))
            count += dynamic_cast<Brantle::ImageSpriteObject*>(screen->GetObject(handle)) != nullptr;
        return count;
    }

    PlayHarness harness{WithoutStartupGroups()};
};

TEST_F(StartupScreensTest, RunsFromTheSplashToTheMainMenuOnItsOwn)
{
    StartSplash();
    ASSERT_EQ(harness.Stack(), Stack{"SplashMode"});
    EXPECT_EQ(harness.TopAs<SplashMode>()->GetCount(), 3);

    const int splashSteps = StepUntil("IntroMovieMode", 400);
    EXPECT_GE(splashSteps, 295);
    EXPECT_LE(splashSteps, 310);

    // The commercial runs its 10 s on the game's clock.
    const int movieSteps = StepUntil("LoadingMode", 700);
    EXPECT_GE(movieSteps, 480);
    EXPECT_LE(movieSteps, 520);

    const int loadingSteps = StepUntil("MainMenuMode", 12000);
    EXPECT_GE(loadingSteps, 150);
    EXPECT_EQ(harness.Stack(), Stack{"MainMenuMode"});
    EXPECT_EQ(harness.CountLogLines("not found"), 0) << harness.Log();
    EXPECT_EQ(harness.CountLogLines("rror"), 0) << harness.Log();
}

TEST_F(StartupScreensTest, AKeyShowsTheNextCardOverTheFadingOne)
{
    StartSplash();
    harness.Step(10);
    ASSERT_EQ(CountCards(), 1);
    harness.Key(Brantle::VK_SPACE);
    EXPECT_EQ(harness.TopAs<SplashMode>()->GetIndex(), 1);
    harness.Step(1);
    EXPECT_EQ(CountCards(), 2);
    harness.Step(8);
    EXPECT_EQ(CountCards(), 1);
    // The new card has its own full time.
    harness.Step(80);
    EXPECT_EQ(harness.TopAs<SplashMode>()->GetIndex(), 1);
}

TEST_F(StartupScreensTest, PressesPastTheLastCardQueueOneMovie)
{
    StartSplash();
    harness.Key(Brantle::VK_SPACE);
    harness.Press(400, 300);
    harness.Release(400, 300);
    // Past the last card: both queue nothing more.
    harness.Key(Brantle::VK_SPACE);
    harness.Key(Brantle::VK_RETURN);
    harness.Step();
    EXPECT_EQ(harness.Stack(), Stack{"IntroMovieMode"});
    EXPECT_EQ(harness.CountLogLines("FlashPlayer: playing \"Commercial.swf\""), 1) << harness.Log();
}

TEST_F(StartupScreensTest, AKeyInTheMovieThenItsEndQueueOneLoadingScreen)
{
    Brantle::BASSSoundManager::SetEffectsMuted(true);
    harness.Push(new IntroMovieMode, Brantle::ModeChangeReplace);
    FlashPlayer* player = harness.TopAs<IntroMovieMode>()->GetPlayer();
    ASSERT_TRUE(player && player->IsPlaying());
    EXPECT_FALSE(player->GetSettings().GetAudioEnabled());
    EXPECT_FALSE(FlashPlayer::IsAudioEnabled());
    harness.Step(100);
    EXPECT_TRUE(player->GetSoundChannels().empty());

    // A key, then a click before the change is applied: one loading screen.
    harness.Key(Brantle::VK_ESCAPE);
    harness.Press(400, 300);
    harness.Release(400, 300);
    harness.Step();
    ASSERT_EQ(harness.Stack(), Stack{"LoadingMode"});
    EXPECT_GE(StepUntil("MainMenuMode", 12000), 150);
    EXPECT_EQ(harness.CountLogLines("LoadingMode: worker started"), 1) << harness.Log();
    EXPECT_EQ(harness.CountLogLines("rror"), 0) << harness.Log();
}
} // namespace
