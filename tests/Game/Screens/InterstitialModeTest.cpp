// The movie screen between levels, over the data set's career movies. The
// movies run on the application's clock, which the test moves by hand.
#include "Screens/InterstitialMode.h"

#include "Game/Level/EmptyFloor.h"
#include "Game/PlayHarness.h"

#include "Audio/BASSSoundManager.h"
#include "Foundation/AnimatedSpriteObject.h"
#include "Foundation/FileExceptions.h"
#include "Foundation/FlashPlayer.h"
#include "Framework/Application.h"
#include "Framework/UserAccount.h"
#include "Framework/UserAccounts.h"
#include "Level/LevelManager.h"
#include "Level/QuillbeckLevel.h"
#include "Platform/IClock.h"
#include "Screens/LevelSelectMode.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace Quillbeck;
using GameTest::PlayHarness;

namespace
{
class HandClock : public Brantle::Platform::IClock
{
public:
    std::uint32_t GetMilliseconds() override { return now; }
    void Sleep(std::uint32_t milliseconds) override { now += milliseconds; }
    std::uint32_t now = 5000;
};

class InterstitialModeTest : public testing::Test
{
protected:
    void SetUp() override
    {
        Brantle::Application::GetInstance()->SetClock(&clock);
        Brantle::SetCurrentUserAccount(Brantle::GetCurrentUserAccount()->GetName());
        LevelManager::Instance()->LoadProgression();
        LevelManager::Instance()->StartCareer();
    }
    void TearDown() override
    {
        if (Brantle::Application* application = Brantle::Application::GetInstance())
            application->SetClock(nullptr);
    }
    // Steps of 1/50 s with the clock moving along.
    void Run(float seconds)
    {
        for (int i = 0; i < static_cast<int>(seconds * 50.0f + 0.5f); ++i)
        {
            clock.now += 20;
            harness.Step();
        }
    }
    InterstitialMode* Movie() const { return harness.TopAs<InterstitialMode>(); }

    HandClock clock;
    PlayHarness harness;
};
} // namespace

TEST(InterstitialSettingsTest, MovieTextGivesNameAndValue)
{
    struct Case
    {
        const char* spec;
        const wchar_t* name;
        bool sends;
        const wchar_t* value;
    };
    const Case cases[] = {{"a", L"a", false, L""},
                          {"a/3", L"a", true, L"3"},
                          {"a/", L"a", false, L""},
                          {"a/b/c", L"a", true, L"b/c"}};
    for (const Case& c : cases)
    {
        const FlashMovieSettings settings = InterstitialMode::SettingsFor(c.spec);
        EXPECT_EQ(settings.GetName(), c.name) << c.spec;
        EXPECT_EQ(settings.GetExtension(), L".swf") << c.spec;
        EXPECT_EQ(settings.GetSendVariable(), c.sends) << c.spec;
        EXPECT_EQ(settings.GetVariableText(), c.value) << c.spec;
    }
}

TEST_F(InterstitialModeTest, MovieEndHandsOverOnceAndPressesDoNothing)
{
    // The career's first screen after the start (a movie for a new profile).
    harness.Push(LevelManager::Instance()->NextMode());
    ASSERT_NE(Movie(), nullptr);
    const std::string first = Movie()->GetMovieSpec();
    ASSERT_NE(Movie()->GetPlayer(), nullptr);
    EXPECT_TRUE(Movie()->GetPlayer()->IsPlaying());

    Run(2.0f);
    harness.Press(400, 300);
    harness.Release(400, 300);
    harness.Key(27);
    Run(0.1f);
    ASSERT_NE(Movie(), nullptr);
    EXPECT_EQ(Movie()->GetMovieSpec(), first);

    // The movie ends: the manager's next screen replaces it, once.
    Run(12.0f);
    std::vector<std::string> stack = harness.Stack();
    EXPECT_LE(std::count(stack.begin(), stack.end(), "InterstitialMode"), 1);
    if (Movie())
    {
        EXPECT_NE(Movie()->GetMovieSpec(), first);
        Run(12.0f);
        stack = harness.Stack();
    }
    // Then the first level (its intro dialogs over it).
    EXPECT_EQ(std::count(stack.begin(), stack.end(), "InterstitialMode"), 0);
    EXPECT_EQ(std::count(stack.begin(), stack.end(), "GameMode"), 1);
    EXPECT_EQ(LevelManager::Instance()->GetCurrentLevelName(), "Fashion01");
    EXPECT_EQ(harness.CountLogLines("Message box"), 0) << harness.Log();
}

TEST_F(InterstitialModeTest, MutedEffectsPlayTheMovieSilent)
{
    Brantle::BASSSoundManager::SetEffectsMuted(true);
    harness.Push(new InterstitialMode("FashionOutro"));
    ASSERT_NE(Movie(), nullptr);
    EXPECT_FALSE(Movie()->GetPlayer()->GetSettings().GetAudioEnabled());
    EXPECT_FALSE(FlashPlayer::IsAudioEnabled());
    Brantle::BASSSoundManager::SetEffectsMuted(false);
    harness.Push(new InterstitialMode("FashionOutro/7"), Brantle::ModeChangeReplace);
    EXPECT_TRUE(Movie()->GetPlayer()->GetSettings().GetAudioEnabled());
    EXPECT_EQ(Movie()->GetPlayer()->GetSettings().GetVariableText(), L"7");
}

TEST_F(InterstitialModeTest, MissingMovieRaisesTheFileOpenError)
{
    try
    {
        harness.Push(new InterstitialMode("NoSuchMovie/1"));
        ADD_FAILURE() << "nothing thrown";
    }
    catch (const FileOpenException& error)
    {
        EXPECT_NE(std::string(error.what()).find("NoSuchMovie.swf"), std::string::npos);
    }
}

// A new profile's career start: the movies, the first level's intro screens,
// the level played to a win (through the level's own entry points: the floor
// is not needed for the money and the customers' count), and the win screen
// handing over to the level manager's next screen.
TEST_F(InterstitialModeTest, CareerStartPlaysToAWinThatHandsOver)
{
    LevelManager* manager = LevelManager::Instance();
    harness.Push(manager->NextMode());
    for (int i = 0; i < 3 && Movie(); ++i)
        Run(12.0f);
    ASSERT_EQ(Movie(), nullptr);
    ASSERT_EQ(manager->GetCurrentLevelName(), "Fashion01");
    // The help movie stand-in and the level's intro over the play screen.
    std::vector<std::string> stack = harness.Stack();
    ASSERT_EQ(std::count(stack.begin(), stack.end(), "LevelIntroMode"), 1);
    while (harness.Stack().back() != "LevelIntroMode")
        harness.Push(nullptr, Brantle::ModeChangePop);
    Run(3.5f);
    harness.Click("OkButton");
    Run(0.1f);
    while (harness.Stack().back() != "GameMode")
        harness.Push(nullptr, Brantle::ModeChangePop);

    auto* level = harness.FindAs<QuillbeckLevel>("QuillbeckLevel");
    ASSERT_NE(level, nullptr);
    // Every customer served at once, those the floor's stations called included.
    LevelTest::ClearLayoutFloor(harness);
    level->AddDollars(level->GetLevelSettings().dollarGoal);
    while (level->GetCustomersDone() < level->GetLevelSettings().numCustomers)
    {
        if (level->GetCustomersToCome() > 0)
            level->TakeNextCustomer();
        level->OnCustomerFinished();
    }
    for (int i = 0; i < 200 && harness.Stack().back() != "LevelWinMode"; ++i)
        Run(0.02f);
    ASSERT_EQ(harness.Stack().back(), "LevelWinMode");
    harness.Press(400, 300);
    harness.Release(400, 300);
    Run(0.1f);
    stack = harness.Stack();
    EXPECT_EQ(std::count(stack.begin(), stack.end(), "GameMode"), 0);
    // The first level carries a badge: the board opens over the map, and
    // once it is closed the clerk walks on to level 2.
    ASSERT_GE(stack.size(), 2u);
    EXPECT_EQ(stack.back(), "MeritBadgeMode");
    EXPECT_EQ(stack[stack.size() - 2], "LevelSelectMode");
    harness.Push(nullptr, Brantle::ModeChangePop);
    auto* map = harness.TopAs<LevelSelectMode>();
    ASSERT_NE(map, nullptr);
    Run(1.3f);
    EXPECT_EQ(harness.FindAs<AnimatedSpriteObject>("DabnySprite")->GetLocation(), map->DabnyPosition(0, 1));
    EXPECT_TRUE(manager->GetLevel(0, 1).unlocked);
    EXPECT_EQ(harness.CountLogLines("Message box"), 0) << harness.Log();
    EXPECT_EQ(harness.CountLogLines("not found"), 0) << harness.Log();
    EXPECT_EQ(harness.CountLogLines("rror"), 0) << harness.Log();
}
