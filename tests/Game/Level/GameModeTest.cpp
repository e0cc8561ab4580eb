// The play screen in the real game: Fashion01 and FashionEndless of the data
// set, and a small fixture folder for broken files.
#include "Game/Level/LevelFixtures.h"
#include "Game/Level/StraightToPlay.h"
#include "Game/PlayHarness.h"

#include "Engine/Platform/TempFolder.h"
#include "Level/EndlessGame.h"
#include "Level/GameMode.h"
#include "Level/LevelManager.h"
#include "Platform/VirtualKeys.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>

using namespace Quillbeck;
using GameTest::PlayHarness;

namespace
{
// Returns the top `count` names of the stack, bottom first; `min` keeps a short stack from running
// past its front, so a count of 3 on a 2-entry stack gives both entries.
std::vector<std::string> Last(const std::vector<std::string>& stack, std::size_t count)
{
    return std::vector<std::string>(stack.end() - std::min(count, stack.size()), stack.end());
}

// Counts duplicates of a screen in the stack, so a test can tell one open menu from several
// stacked ones.
int CountOf(const std::vector<std::string>& stack, const std::string& name)
{
    return static_cast<int>(std::count(stack.begin(), stack.end(), name));
}

class GameModeTest : public ::testing::Test
{
protected:
    // The progression is loaded, the career started and department 0, level 0 chosen before
    // GameMode is pushed, so the mode builds the chosen level.
    void StartCareerLevel()
    {
        LevelManager* manager = LevelManager::Instance();
        manager->LoadProgression();
        manager->StartCareer();
        manager->SetCurrentLevel(0, 0);
        harness.Push(new GameMode(false));
    }
    // Fashion01 with its intro screens closed.
    void PlayCareerLevel()
    {
        // After the push, the stack ends with LevelIntroMode and GameIntroHelpMode above GameMode,
        // as the first test checks. Two pops close them, and one step lets play begin.
        StartCareerLevel();
        PopTop();
        PopTop();
        harness.Step();
    }
    // A push with no mode and `ModeChangePop` closes the top screen.
    void PopTop() { harness.Push(nullptr, Brantle::ModeChangePop); }

    PlayHarness harness;
};

TEST_F(GameModeTest, FirstLevelShowsItsIntrosThenPlaysOneTheme)
{
    StartCareerLevel();
    EXPECT_EQ(Last(harness.Stack(), 3),
              (std::vector<std::string>{"GameMode", "LevelIntroMode", "GameIntroHelpMode"}));
    // While the intros cover the level, no game theme may play, even after ten steps.
    harness.Step(10);
    EXPECT_TRUE(harness.SoundsNamed("MUS_Game_Theme_").empty());

    PopTop();
    PopTop();
    // The first good's hint may cover the level later; the HUD is the level's own.
    Brantle::ApplicationMode* level = harness.Top();
    harness.Step(2);
    const std::vector<PlayHarness::SoundSlot> themes = harness.SoundsNamed("MUS_Game_Theme_");
    ASSERT_EQ(themes.size(), 1u) << harness.Log();
    // A loop count of -1 means the theme repeats without end. After 200 more steps it must still
    // be the same slot, so the theme was not restarted or doubled.
    EXPECT_EQ(themes[0].loopCount, -1);
    EXPECT_TRUE(themes[0].playing);
    harness.Step(200);
    ASSERT_EQ(harness.SoundsNamed("MUS_Game_Theme_").size(), 1u);
    EXPECT_EQ(harness.SoundsNamed("MUS_Game_Theme_")[0].slot, themes[0].slot);
    EXPECT_NE(harness.Find("PauseButton", level), nullptr);
    EXPECT_NE(harness.Find("LevelNameplate", level), nullptr);
}

TEST_F(GameModeTest, MenuRequestsInOneFrameOpenOneMenu)
{
    PlayCareerLevel();
    struct Case
    {
        const char* name;
        bool secondEscape;
        bool pauseClick;
        bool focusLoss;
    };
    // Each case sends several menu requests in the same frame. One step must still leave exactly
    // one InGameMenuMode above GameMode.
    const Case cases[] = {{"two Esc", true, false, false},
                          {"Esc and the pause button", false, true, false},
                          {"Esc, pause button and focus loss", false, true, true}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        harness.Key(Brantle::VK_ESCAPE);
        if (c.secondEscape)
            harness.Key(Brantle::VK_ESCAPE);
        if (c.pauseClick)
            harness.Click("PauseButton");
        if (c.focusLoss)
            harness.Focus(false);
        harness.Step();
        EXPECT_EQ(Last(harness.Stack(), 2), (std::vector<std::string>{"GameMode", "InGameMenuMode"}));
        EXPECT_EQ(CountOf(harness.Stack(), "InGameMenuMode"), 1);
        // Focus comes back before the menu is closed, so the next case starts from a focused,
        // uncovered level.
        if (c.focusLoss)
            harness.Focus(true);
        PopTop();
        harness.Step();
        EXPECT_EQ(harness.Stack().back(), "GameMode");
    }
}

TEST_F(GameModeTest, CoveringHalvesTheMusicAndFocusLossWhileCoveredPushesNothing)
{
    PlayCareerLevel();
    ASSERT_EQ(harness.SoundsNamed("MUS_Game_Theme_").size(), 1u);
    EXPECT_FLOAT_EQ(harness.SoundsNamed("MUS_Game_Theme_")[0].volume, 1.0f);

    harness.Click("PauseButton");
    harness.Step();
    EXPECT_EQ(harness.Stack().back(), "InGameMenuMode");
    // Covering the level with the menu drops the theme to half volume, and closing the menu
    // restores full volume.
    EXPECT_FLOAT_EQ(harness.SoundsNamed("MUS_Game_Theme_")[0].volume, 0.5f);

    harness.Focus(false);
    harness.Step();
    harness.Focus(true);
    harness.Step();
    // A focus loss while the menu already covers the level must not push a second menu.
    EXPECT_EQ(CountOf(harness.Stack(), "InGameMenuMode"), 1);

    PopTop();
    harness.Step();
    EXPECT_EQ(harness.Stack().back(), "GameMode");
    EXPECT_FLOAT_EQ(harness.SoundsNamed("MUS_Game_Theme_")[0].volume, 1.0f);

    // Losing the focus while playing opens the menu.
    harness.Focus(false);
    harness.Step();
    EXPECT_EQ(harness.Stack().back(), "InGameMenuMode");
}

TEST_F(GameModeTest, LeavingOrClosingWritesTheTutorialStatus)
{
    const std::filesystem::path record = harness.ProfileFolder() / "TutorialEventStatus.uad";
    PlayCareerLevel();
    // The record is deleted after play starts, so its presence afterwards proves that leaving, or
    // closing the window, wrote it.
    std::filesystem::remove(record);
    PopTop();
    EXPECT_TRUE(std::filesystem::exists(record));

    PlayCareerLevel();
    std::filesystem::remove(record);
    EXPECT_TRUE(harness.Close());
    EXPECT_TRUE(std::filesystem::exists(record));
}

// A quit from outside (SIGTERM as a desktop's log-out sends, SIGINT, SIGHUP as
// a closed terminal sends, SIGQUIT) ends the game as a close does: the
// tutorial status is written, and an endless shift's run is saved, so that
// the next start continues it; a career level leaves no run behind.
TEST(GameModeQuitTest, AQuitFromOutsideSavesWhatACloseSaves)
{
    // The same quit is checked once for a career level and once for an endless shift. Each pass
    // gets a fresh temporary user data home, so no profile carries over.
    for (const bool endless : {false, true})
    {
        SCOPED_TRACE(endless ? "endless shift" : "career level");
        TempFolder home;
        GameTest::PlayHarnessOptions options;
        options.userDataHome = home.Path();
        // The profile folder is kept outside the block because the files are checked again after
        // that harness is destroyed.
        std::filesystem::path folder;
        {
            PlayHarness harness(options);
            folder = harness.ProfileFolder();
            if (endless)
            {
                LevelManager* manager = LevelManager::Instance();
                manager->StartEndless();
                manager->SelectEndlessDepartment(DepartmentType::Fashion);
                ResetEndlessGame();
                // Distinct nonzero values make it possible to check, after the restart, that the
                // saved run was read back and not defaulted.
                EndlessGame::Instance()->SetShiftNumber(2);
                EndlessGame::Instance()->SetTotalDollars(1234);
                EndlessGame::Instance()->SetUpgradeCash(56);
                harness.Push(new GameMode(true));
                LevelTest::PopToPlay(harness);
            }
            else
                LevelTest::PlayCareerLevel(harness, 0, 0);
            // A hint may cover the level by now: it is told of the end first.
            harness.StepSeconds(2.0f);
            ASSERT_EQ(CountOf(harness.Stack(), "GameMode"), 1) << harness.Log();
            std::filesystem::remove(folder / "TutorialEventStatus.uad");
            // No endless save may exist before the quit, so any save found afterwards was written
            // by the quit itself.
            ASSERT_FALSE(std::filesystem::exists(folder / "EndlessSave.uad"));

            ASSERT_TRUE(harness.Quit());
            EXPECT_TRUE(std::filesystem::exists(folder / "TutorialEventStatus.uad"));
            EXPECT_EQ(std::filesystem::exists(folder / "EndlessSave.uad"), endless);
        }
        // A career level leaves no run to read back, so only the endless pass restarts.
        if (!endless)
            continue;
        // The next start reads the run back as the saved-run prompt's "Yes" does.
        ResetEndlessGame();
        PlayHarness harness(options);
        // The same user data home must map to the same profile folder, or the saved run would not
        // be found.
        ASSERT_EQ(harness.ProfileFolder(), folder);
        LoadEndlessSave();
        EXPECT_EQ(EndlessGame::Instance()->GetShiftNumber(), 2);
        EXPECT_EQ(EndlessGame::Instance()->GetTotalDollars(), 1234);
        EXPECT_EQ(EndlessGame::Instance()->GetUpgradeCash(), 56);
        EXPECT_FALSE(EndlessGame::Instance()->GetSlots().empty()) << "the shift's goodie places";
        // No line mentioning `EndlessGame:` may be logged while the save is read back.
        EXPECT_EQ(harness.CountLogLines("EndlessGame:"), 0) << harness.Log();
        // The endless run lives in a singleton, so it is reset to keep it from leaking into later
        // tests.
        ResetEndlessGame();
    }
}

TEST_F(GameModeTest, Screenshots)
{
    PlayCareerLevel();
    harness.Step(10);
    harness.Screenshot("GameMode");

    PopTop();
    LevelManager* manager = LevelManager::Instance();
    manager->StartEndless();
    manager->SelectEndlessDepartment(DepartmentType::Fashion);
    ResetEndlessGame();
    harness.Push(new GameMode(true));
    ASSERT_EQ(Last(harness.Stack(), 2), (std::vector<std::string>{"GameMode", "EndlessLevelIntroMode"}))
        << harness.Log();
    // `end()[-2]` is the mode second from the top. With the stack checked above, that is GameMode
    // under the endless intro, and its shift caption must already exist.
    EXPECT_NE(harness.Find("ShiftCaption", harness.GetWindow()->GetModes().end()[-2]), nullptr);
    PopTop();
    harness.Step(10);
    // Neither picture may be taken with an error message box showing.
    EXPECT_EQ(harness.CountLogLines("Message box"), 0) << harness.Log();
    harness.Screenshot("GameModeEndless");
    ResetEndlessGame();
}

// A fixture folder with a game settings file, a progression and one level file.
class BrokenFileTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A random suffix gives each run its own temporary folder, so parallel runs do not share
        // or delete each other's files.
        m_folder = std::filesystem::temp_directory_path() /
                   ("quillbeck-broken-files-" + std::to_string(std::random_device()()));
        std::filesystem::create_directories(m_folder);
        Write("LevelProgression.xml", LevelTest::ProgressionText());
        // The pause menu builds from its own layout; an empty one will do here.
        Write("InGameMenu.xml", "<InGameMenu>\n<layout name=\"InGameMenu\">\n</layout>\n</InGameMenu>\n");
        // The first career level opens with the lesson movie.
        std::filesystem::copy_file(std::filesystem::path(QUILLBECK_SOURCE_DIR) / "data" / "movies" /
                                       "employee_basics_01.swf",
                                   m_folder / "employee_basics_01.swf");
    }
    void TearDown() override { std::filesystem::remove_all(m_folder); }
    void Write(const std::string& name, const std::string& text) { std::ofstream(m_folder / name) << text; }

    std::filesystem::path m_folder;
};

// Each case breaks one file in a different way. It expects exactly one logged message box with
// that file's caption and the reader's exact error, and after that the intro help screen must
// still open and Escape must still open the pause menu.
TEST_F(BrokenFileTest, ErrorBoxShowsAndTheMenuStillOpens)
{
    struct Case
    {
        const char* name;
        LevelTest::GlobalSettings global;
        LevelTest::CareerLevel level;
        std::string line;
    };
    const Case cases[] = {
        {"global file",
         {{{"approvalPerDollar", ""}}, true},
         {},
         std::string("Message box: ") + QuillbeckLevel::GameSettingsErrorCaption +
             ": (0) Error reading file \"GameSettings.xml\" (line 2): couldn't read required attribute "
             "\"approvalPerDollar\" (attribute does not exist)"},
        {"level file",
         {},
         {{{"numCustomers", "0"}}, "", "0"},
         std::string("Message box: ") + QuillbeckLevel::LevelErrorCaption +
             ": (0) Error reading file \"TestLevel.xml\" (line 3): attribute \"numCustomers\" has a minimum "
             "value "
             "of 1"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Write("GameSettings.xml", c.global.Text());
        Write("TestLevel.xml", c.level.Text());
        GameTest::PlayHarnessOptions options;
        options.dataFolder = m_folder;
        PlayHarness harness(options);
        LevelManager* manager = LevelManager::Instance();
        manager->LoadProgression();
        manager->StartCareer();
        manager->SetCurrentLevel(0, 0);
        harness.Push(new GameMode(false));
        EXPECT_EQ(harness.CountLogLines(c.line), 1) << harness.Log();
        // With this fixture, the only intro screen above GameMode is GameIntroHelpMode.
        EXPECT_EQ(Last(harness.Stack(), 2), (std::vector<std::string>{"GameMode", "GameIntroHelpMode"}));
        // Closes the help screen and steps into play, so that Escape reaches the level and opens
        // its menu.
        harness.Push(nullptr, Brantle::ModeChangePop);
        harness.Step(5);
        harness.Key(Brantle::VK_ESCAPE);
        harness.Step();
        EXPECT_EQ(Last(harness.Stack(), 2), (std::vector<std::string>{"GameMode", "InGameMenuMode"}));
    }
}
} // namespace
