// The career walked as a player walks it, on the data set, with the level bot
// at the checkout: a new player's first start, a lost level retried and won,
// the first level of every later department from the main menu and the map,
// and the ends of the career: a department's last level with its outro and
// the endless-unlock notice, the career's last level with both epilogues.
#include "Game/CareerWalk.h"
#include "Game/Screens/EndlessScreensFixture.h"

#include "Framework/TextSpriteObject.h"
#include "Level/QuillbeckLevel.h"
#include "Screens/InterstitialMode.h"
#include "Screens/LevelSelectMode.h"
#include "Screens/LevelWinMode.h"
#include "Screens/MainMenuMode.h"
#include "Screens/SplashMode.h"

#include <algorithm>
#include <iostream>

using namespace Quillbeck;
using namespace CareerWalk;

namespace
{
// Ten minutes of play.
constexpr int LevelSteps = 50 * 600;

int Count(const std::vector<std::string>& stack, const std::string& name)
{
    return static_cast<int>(std::count(stack.begin(), stack.end(), name));
}

// The level map's "Play" for the selected level once the map has settled,
// then the screens before play.
void PlaySelectedLevel(PlayHarness& harness, LevelBot& bot)
{
    ASSERT_TRUE(SettleMap(harness)) << testing::PrintToString(harness.Stack());
    harness.StepSeconds(1.0f);
    harness.Click("Play");
    ASSERT_TRUE(ThroughIntroScreens(harness, bot, 50 * 120)) << testing::PrintToString(harness.Stack());
}

// Plays the level on top to its win; the win screen's numbers.
void WinLevel(PlayHarness& harness, LevelBot& bot, int& dollars, bool& expert)
{
    auto* level = harness.FindAs<QuillbeckLevel>("QuillbeckLevel");
    ASSERT_NE(level, nullptr);
    const int goal = level->GetLevelSettings().dollarGoal;
    const int expertGoal = level->GetLevelSettings().expertDollarGoal;
    ASSERT_TRUE(bot.PlayLevel(LevelSteps)) << "still playing after ten minutes";
    auto* win = harness.TopAs<LevelWinMode>();
    ASSERT_NE(win, nullptr) << level->GetLevelName() << " lost with $" << level->GetDollars() << " of $"
                            << goal << ", " << level->GetMistakes()
                            << " mistakes: " << testing::PrintToString(harness.Stack());
    dollars = win->GetDollars();
    expert = dollars >= expertGoal;
    EXPECT_GE(dollars, goal);
    EXPECT_EQ(Count(harness.Stack(), "GameMode"), 1);
}

// A player's first start from the splash screen: the game asks for a name; "Ann" loses the
// first level (no good leaves the belt), retries it from the lose screen and
// wins it, and the win screen goes on by itself to the map.
TEST(CareerWalkTest, NewPlayerLosesTheFirstLevelRetriesAndWinsIt)
{
    GameTest::PlayHarnessOptions options;
    options.profileName = "Player";
    options.loadStartupGroups = false;
    PlayHarness harness(options);
    // The splash cards, the commercial and the loading screen run by themselves.
    harness.Push(new SplashMode, Brantle::ModeChangeReplace);
    ASSERT_TRUE(StepUntilTop(harness, "NewAccountMode", 15000)) << harness.Log();
    EXPECT_EQ(harness.Stack(), (std::vector<std::string>{"MainMenuMode", "NewAccountMode"}));
    harness.StepSeconds(0.8f);
    harness.Type("Ann");
    harness.Step();
    harness.Click("OK");
    ASSERT_TRUE(StepUntilTop(harness, "MainMenuMode", 100));
    EXPECT_EQ(Brantle::GetCurrentUserAccount()->GetName(), L"Ann");
    ASSERT_EQ(Brantle::GetUserAccounts().size(), 1u);
    EXPECT_EQ(harness.FindAs<Brantle::TextSpriteObject>("PlayerName")->GetText(), L"Ann");

    ClickMenuButton(harness, "CareerMode");
    // The first department's intro movie, then the lesson and the level's intro.
    ASSERT_NE(harness.TopAs<InterstitialMode>(), nullptr) << testing::PrintToString(harness.Stack());
    LevelManager* manager = LevelManager::Instance();
    {
        LevelBot idle(harness);
        idle.SetPlacingGoods(false);
        ASSERT_TRUE(ThroughIntroScreens(harness, idle, 50 * 120)) << testing::PrintToString(harness.Stack());
        EXPECT_EQ(manager->GetCurrentLevelName(), "Fashion01");
        const std::string record = LevelRecord();
        ASSERT_TRUE(idle.PlayLevel(LevelSteps)) << "still playing after ten minutes";
        ASSERT_EQ(harness.Stack().back(), "LevelLoseMode") << harness.Log();
        // A loss records nothing.
        EXPECT_EQ(LevelRecord(), record);
    }
    harness.StepSeconds(1.2f);
    harness.Click("RetryLevel");
    harness.Step();
    EXPECT_EQ(Count(harness.Stack(), "LevelLoseMode"), 0);
    EXPECT_EQ(Count(harness.Stack(), "GameMode"), 1);
    EXPECT_EQ(manager->GetCurrentLevelName(), "Fashion01");
    // Leaving the lost play screen wrote the tutorial's progress.
    EXPECT_TRUE(
        std::filesystem::exists(Brantle::GetCurrentUserAccount()->GetRecordPath(L"TutorialEventStatus")));

    LevelBot bot(harness);
    ASSERT_TRUE(ThroughIntroScreens(harness, bot, 50 * 120)) << testing::PrintToString(harness.Stack());
    int dollars = 0;
    bool expert = false;
    ASSERT_NO_FATAL_FAILURE(WinLevel(harness, bot, dollars, expert));
    harness.StepSeconds(5.3f);
    ASSERT_TRUE(SettleMap(harness)) << testing::PrintToString(harness.Stack());
    EXPECT_EQ(harness.Stack(), (std::vector<std::string>{"MainMenuMode", "LevelSelectMode"}));
    EXPECT_EQ(harness.TopAs<LevelSelectMode>()->GetSelectedLevel(), 1);

    const std::vector<std::string> levels = LevelElements(LevelRecord());
    ASSERT_GE(levels.size(), 2u);
    EXPECT_TRUE(Has(levels[0], "highScore", std::to_string(dollars))) << levels[0];
    EXPECT_TRUE(Has(levels[0], "achievedExpertScore", expert ? "1" : "0")) << levels[0];
    EXPECT_TRUE(Has(levels[1], "unlocked", "1")) << levels[1];
    ExpectCleanLog(harness);
}

// A returning player at the start of each later department: the main menu's
// career button opens the map on that department's first level and "Play"
// starts it. The bot plays it to its end: a win is recorded and the map opens
// on the level after it; a loss records nothing and the lose screen's "Main
// Menu" leads back. (How many the bot wins is the difficulty check's matter.)
TEST(CareerWalkTest, FirstLevelOfEveryLaterDepartment)
{
    PlayHarness harness;
    EndlessTest::SelectProfileAgain();
    harness.Push(new MainMenuMode, Brantle::ModeChangeReplace);
    LevelManager* manager = LevelManager::Instance();
    for (int department = 1; department < manager->GetDepartmentCount(); ++department)
    {
        SCOPED_TRACE(department);
        WinEveryLevelBefore(department, 0, false);
        ClickMenuButton(harness, "CareerMode");
        ASSERT_EQ(harness.Stack().back(), "LevelSelectMode");
        LevelSelectMode* map = harness.TopAs<LevelSelectMode>();
        EXPECT_EQ(map->GetSelectedDepartment(), department);
        EXPECT_EQ(map->GetSelectedLevel(), 0);

        LevelBot bot(harness);
        ASSERT_NO_FATAL_FAILURE(PlaySelectedLevel(harness, bot));
        const std::string name = manager->GetDepartment(department).levels[0].name;
        EXPECT_EQ(manager->GetCurrentLevelName(), name);
        auto* level = harness.FindAs<QuillbeckLevel>("QuillbeckLevel");
        ASSERT_NE(level, nullptr);
        const std::string record = LevelRecord();
        ASSERT_TRUE(bot.PlayLevel(LevelSteps)) << "still playing after ten minutes";
        std::cout << name << (harness.TopAs<LevelWinMode>() ? " won" : " lost") << " with $"
                  << level->GetDollars() << " of $" << level->GetLevelSettings().dollarGoal << ", "
                  << level->GetMistakes() << " mistakes\n";
        if (auto* win = harness.TopAs<LevelWinMode>())
        {
            const int dollars = win->GetDollars();
            EXPECT_GE(dollars, level->GetLevelSettings().dollarGoal);
            harness.Press(400, 300);
            harness.Release(400, 300);
            ASSERT_TRUE(SettleMap(harness)) << testing::PrintToString(harness.Stack());
            EXPECT_EQ(harness.TopAs<LevelSelectMode>()->GetSelectedDepartment(), department);
            EXPECT_EQ(harness.TopAs<LevelSelectMode>()->GetSelectedLevel(), 1);
            const std::vector<std::string> levels = LevelElements(LevelRecord());
            const int number = manager->GetLevelNumber(department, 0);
            ASSERT_LT(number + 1, static_cast<int>(levels.size()));
            EXPECT_TRUE(Has(levels[number], "highScore", std::to_string(dollars))) << levels[number];
            EXPECT_TRUE(Has(levels[number + 1], "unlocked", "1")) << levels[number + 1];
            harness.StepSeconds(1.5f);
            harness.Click("Back");
        }
        else
        {
            ASSERT_EQ(harness.Stack().back(), "LevelLoseMode") << testing::PrintToString(harness.Stack());
            EXPECT_EQ(LevelRecord(), record);
            harness.StepSeconds(1.2f);
            harness.Click("MainMenu");
        }
        ASSERT_TRUE(StepUntilTop(harness, "MainMenuMode", 100));
        EXPECT_EQ(harness.Stack(), (std::vector<std::string>{"MainMenuMode"}));
    }
    ExpectCleanLog(harness);
}

// The ends of the career, on the data set with one-customer last levels: the
// last Fashion level leads to the Fashion outro and the map, which opens the
// Toys floor under the endless-unlock notice; the career's last level, won
// with every level at its expert goal, leads to the epilogue, the expert
// epilogue and the map, which offers both again.
TEST(CareerWalkTest, LastLevelsPlayTheOutroTheUnlockNoticeAndBothEpilogues)
{
    EndlessTest::DataCopy data;
    for (const char* level : {"levels/Fashion10.xml", "levels/Luxury10.xml"})
    {
        data.ReplaceAttribute(level, "numCustomers", "1");
        data.ReplaceAttribute(level, "dollarGoal", "1");
        data.ReplaceAttribute(level, "expertDollarGoal", "1");
    }
    GameTest::PlayHarnessOptions options;
    options.dataFolder = data.Folder();
    PlayHarness harness(options);
    EndlessTest::SelectProfileAgain();
    harness.Push(new MainMenuMode, Brantle::ModeChangeReplace);
    LevelManager* manager = LevelManager::Instance();
    const auto playLast = [&](int department)
    {
        ClickMenuButton(harness, "CareerMode");
        ASSERT_EQ(harness.Stack().back(), "LevelSelectMode");
        LevelBot bot(harness);
        ASSERT_NO_FATAL_FAILURE(PlaySelectedLevel(harness, bot));
        EXPECT_EQ(manager->GetCurrentLevelName(), manager->GetDepartment(department).levels.back().name);
        int dollars = 0;
        bool expert = false;
        ASSERT_NO_FATAL_FAILURE(WinLevel(harness, bot, dollars, expert));
        EXPECT_TRUE(expert);
        harness.Press(400, 300);
        harness.Release(400, 300);
        harness.Step();
    };
    // Each movie plays to its end and replaces itself with the next screen.
    const auto movies = [&]
    {
        std::vector<std::string> played;
        for (int i = 0; i < 50 * 300 && harness.TopAs<InterstitialMode>(); ++i)
        {
            const std::string movie = harness.TopAs<InterstitialMode>()->GetMovieSpec();
            if (played.empty() || played.back() != movie)
                played.push_back(movie);
            harness.Step();
        }
        return played;
    };

    const int fashion = 0;
    const int lastFashion = static_cast<int>(manager->GetDepartment(fashion).levels.size()) - 1;
    WinEveryLevelBefore(fashion, lastFashion, false);
    ASSERT_NO_FATAL_FAILURE(playLast(fashion));
    EXPECT_EQ(movies(), std::vector<std::string>{manager->GetDepartment(fashion).outro});
    ASSERT_EQ(harness.Stack().back(), "EndlessUnlockMode") << testing::PrintToString(harness.Stack());
    // The notice closes by itself after 5 s.
    harness.StepSeconds(5.1f);
    ASSERT_EQ(harness.Stack(), (std::vector<std::string>{"MainMenuMode", "LevelSelectMode"}));
    EXPECT_EQ(harness.TopAs<LevelSelectMode>()->GetSelectedDepartment(), 1);
    EXPECT_EQ(harness.TopAs<LevelSelectMode>()->GetSelectedLevel(), 0);
    EXPECT_TRUE(manager->GetDepartment(fashion).seenOutro);
    EXPECT_TRUE(manager->GetDepartment(fashion).endlessLevel.unlocked);
    harness.StepSeconds(1.5f);
    harness.Click("Back");
    ASSERT_TRUE(StepUntilTop(harness, "MainMenuMode", 100));

    const int luxury = manager->GetDepartmentCount() - 1;
    WinEveryLevelBefore(luxury, static_cast<int>(manager->GetDepartment(luxury).levels.size()) - 1, true);
    ASSERT_NO_FATAL_FAILURE(playLast(luxury));
    EXPECT_EQ(movies(), (std::vector<std::string>{manager->GetEpilogue(), manager->GetExpertEpilogue()}));
    ASSERT_TRUE(SettleMap(harness)) << testing::PrintToString(harness.Stack());
    EXPECT_EQ(harness.Stack(), (std::vector<std::string>{"MainMenuMode", "LevelSelectMode"}));
    EXPECT_TRUE(IsVisible(harness, "Epilogue"));
    EXPECT_TRUE(IsVisible(harness, "ExpertEpilogue"));
    const std::string record = LevelRecord();
    EXPECT_NE(record.find("seenEpilogue=\"1\""), std::string::npos) << record;
    EXPECT_NE(record.find("seenExpertEpilogue=\"1\""), std::string::npos) << record;
    ExpectCleanLog(harness);
}
} // namespace
