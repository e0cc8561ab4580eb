// The movie screen between levels, over the data set's career movies. The
// movies run on the application's clock, which the test moves by hand.
#include "Screens/InterstitialMode.h"

#include "Game/LevelBot.h"
#include "Game/PlayHarness.h"

#include "Audio/BASSSoundManager.h"
#include "Foundation/AnimatedSpriteObject.h"
#include "Foundation/FileExceptions.h"
#include "Foundation/FlashPlayer.h"
#include "Framework/Application.h"
#include "Graphics/Image.h"
#include "Level/LevelManager.h"
#include "Level/QuillbeckLevel.h"
#include "Platform/IClock.h"
#include "Resources/UserAccount.h"
#include "Resources/UserAccounts.h"
#include "Screens/LevelSelectMode.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>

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

// A department's intro movie draws the text the progression hands it as
// "_root" ("name/value"): the frame differs from the movie handed nothing
// just in the text's box.
TEST_F(InterstitialModeTest, DepartmentIntroDrawsTheTextItIsHanded)
{
    const std::string spec = LevelManager::Instance()->GetDepartment(0).intro;
    const std::size_t slash = spec.find('/');
    ASSERT_NE(slash, std::string::npos) << spec;
    ASSERT_LT(slash + 1, spec.size()) << spec;
    // The text's box, centred at (400, 392), from 7.5 s on.
    const Brantle::Rect<int> box(140, 372, 520, 40);
    const auto frame = [this, &box](const std::string& movie)
    {
        harness.Push(new InterstitialMode(movie), Brantle::ModeChangeReplace);
        Run(8.0f);
        std::vector<std::uint32_t> pixels;
        Brantle::Graphics::Image* image = Movie() ? Movie()->GetPlayer()->GetCoverImage() : nullptr;
        if (!image)
            return pixels;
        for (int y = 0; y < image->GetHeight(); ++y)
            for (int x = 0; x < image->GetWidth(); ++x)
                pixels.push_back(box.Contains(x, y) ? image->GetPixel(x, y) : 0u);
        return pixels;
    };
    const std::vector<std::uint32_t> handed = frame(spec);
    const std::vector<std::uint32_t> plain = frame(spec.substr(0, slash));
    ASSERT_FALSE(handed.empty());
    ASSERT_EQ(handed.size(), plain.size());
    std::size_t differing = 0;
    for (std::size_t i = 0; i < handed.size(); ++i)
        differing += handed[i] != plain[i];
    EXPECT_GT(differing, 100u) << spec << ": the text's pixels";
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

// A new profile's career start played by the level bot through the mouse:
// the movies, the lesson movie and the level's intro, the first level won on
// the floor, and the win screen handing over to the level manager's next
// screen, the map, where the clerk walks on to level 2.
TEST_F(InterstitialModeTest, CareerStartPlaysToAWinThatHandsOver)
{
    LevelManager* manager = LevelManager::Instance();
    GameTest::LevelBot bot(harness);
    bot.SetBeforeStep([this] { clock.now += 20; });
    harness.Push(manager->NextMode());
    ASSERT_NE(Movie(), nullptr);
    ASSERT_TRUE(bot.PlayThroughScreens(50 * 120)) << testing::PrintToString(harness.Stack());
    ASSERT_EQ(manager->GetCurrentLevelName(), "Fashion01");
    EXPECT_EQ(harness.Stack().back(), "GameMode");

    ASSERT_TRUE(bot.PlayLevel(50 * 600)) << "still playing after ten minutes";
    ASSERT_EQ(harness.Stack().back(), "LevelWinMode") << harness.Log();
    EXPECT_GT(bot.GetCounts().drops, 0);
    harness.Press(400, 300);
    harness.Release(400, 300);
    Run(0.1f);
    std::vector<std::string> stack = harness.Stack();
    EXPECT_EQ(std::count(stack.begin(), stack.end(), "GameMode"), 0);
    // The first level carries a badge: the board opens over the map, and
    // once it is closed the clerk walks on to level 2.
    ASSERT_GE(stack.size(), 2u);
    EXPECT_EQ(stack.back(), "MeritBadgeMode");
    EXPECT_EQ(stack[stack.size() - 2], "LevelSelectMode");
    harness.Click("OK");
    Run(0.1f);
    auto* map = harness.TopAs<LevelSelectMode>();
    ASSERT_NE(map, nullptr) << testing::PrintToString(harness.Stack());
    Run(1.3f);
    EXPECT_EQ(harness.FindAs<AnimatedSpriteObject>("DabnySprite")->GetLocation(), map->DabnyPosition(0, 1));
    EXPECT_TRUE(manager->GetLevel(0, 1).unlocked);
    std::ifstream record(std::filesystem::path(
        Brantle::GetCurrentUserAccount()->GetRecordPath(std::wstring(LevelManager::RecordName))));
    const std::string text((std::istreambuf_iterator<char>(record)), std::istreambuf_iterator<char>());
    const std::size_t second = text.find("<Level ", text.find("<Level ") + 1);
    ASSERT_NE(second, std::string::npos) << text;
    EXPECT_NE(text.substr(second, text.find('>', second) - second).find("unlocked=\"1\""), std::string::npos)
        << text;
    EXPECT_EQ(harness.CountLogLines("Message box"), 0) << harness.Log();
    EXPECT_EQ(harness.CountLogLines("not found"), 0) << harness.Log();
    EXPECT_EQ(harness.CountLogLines("rror"), 0) << harness.Log();
}
