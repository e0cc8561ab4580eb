// The endless dialogs in the real game: the saved-run prompt, the shift
// intro, the shift summary and the lose screen, through their buttons.
#include "Game/Screens/EndlessScreensFixture.h"
#include "Game/Screens/MenuScreenTestHelpers.h"

#include "Framework/Controls/ButtonObject.h"
#include "Framework/HighScoreTables.h"
#include "Level/GameMode.h"
#include "Platform/VirtualKeys.h"
#include "Screens/EndlessLevelIntroMode.h"
#include "Screens/EndlessLevelLoseMode.h"
#include "Screens/EndlessLevelSummaryMode.h"
#include "Screens/HighScoresMode.h"
#include "Screens/LoadSavedGameMode.h"

#include "Base/TextConversion.h"

#include <cwctype>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>

using namespace Quillbeck;
using EndlessTest::Last;

namespace
{
// Reads the whole file byte for byte in binary mode, so comparisons against the exact bytes
// written to a save see no newline translation.
std::string ReadFile(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
}

// Adds save-file and profile-folder helpers on top of the endless screen fixture and its harness.
class EndlessDialogsTest : public EndlessTest::EndlessScreenTest
{
protected:
    // The tests check whether this file exists to tell whether a saved run was kept or deleted.
    std::filesystem::path SaveFile() { return harness.ProfileFolder() / "EndlessSave.uad"; }
    // A run at shift 2 saved in the profile; the run in memory is fresh again.
    void SaveRun()
    {
        EndlessGame* run = EndlessGame::Instance();
        // Shift 2 is saved, so resuming it must open the intro for shift 3, as checked after Yes.
        run->SetShiftNumber(2);
        run->SetTotalDollars(900);
        run->SetUpgradeCash(70);
        // The save is written before the reset, so the file holds shift 2 while the run in memory
        // starts over; the assert stops the test if no file appeared.
        SaveEndlessSave();
        ResetEndlessGame();
        ASSERT_TRUE(std::filesystem::exists(SaveFile()));
    }
    void OpenPrompt()
    {
        harness.Push(new LoadSavedGameMode);
        // Steps 0.7 s of game time before any test clicks the prompt's buttons.
        harness.StepSeconds(0.7f);
    }
    // Steps until the top screen is of that class; false after limit steps.
    bool StepUntilTop(const std::string& name, int limit = 100)
    {
        // The loop may stop at the limit, so the result comes from the final check; reaching the
        // screen on the last step still returns true.
        for (int i = 0; i < limit && harness.Stack().back() != name; ++i)
            harness.Step();
        return harness.Stack().back() == name;
    }
    // Expectations look up the game's own text table, so they follow the data rather than fixed
    // wording.
    std::wstring GameText(const std::string& key) { return GameTextManager::Instance()->GetText(key); }
    // Every file of the profile folder by name, with its bytes.
    std::map<std::string, std::string> ProfileFiles()
    {
        std::map<std::string, std::string> files;
        // Only the top level of the profile folder is read, keyed by file name alone, so the map
        // is a byte-exact picture of what the profile holds.
        for (const auto& entry : std::filesystem::directory_iterator(harness.ProfileFolder()))
        {
            std::ifstream file(entry.path(), std::ios::binary);
            files[entry.path().filename().string()] =
                std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        }
        return files;
    }
};

// Yes loads the run while the prompt is still on top, and only after its slide does the shift
// intro appear, with the save file gone.
TEST_F(EndlessDialogsTest, YesFillsTheRunBeforeTheSlideAndTheShiftDeletesTheSave)
{
    SaveRun();
    OpenPrompt();
    EXPECT_EQ(Text("ConfirmText"), GameText("gametext.LoadSavedGame"));
    harness.Click("Yes");
    // The run is already filled in at the click, before the prompt leaves the stack.
    EXPECT_EQ(EndlessGame::Instance()->GetShiftNumber(), 2);
    EXPECT_EQ(harness.Stack().back(), "LoadSavedGameMode");
    ASSERT_TRUE(StepUntilTop("EndlessLevelIntroMode")) << harness.Log();
    EXPECT_EQ(Last(harness.Stack(), 2), (std::vector<std::string>{"GameMode", "EndlessLevelIntroMode"}));
    // 3 is the saved shift 2 plus one.
    EXPECT_EQ(harness.TopAs<EndlessLevelIntroMode>()->GetShiftNumber(), 3);
    EXPECT_FALSE(std::filesystem::exists(SaveFile()));
}

TEST_F(EndlessDialogsTest, NoThenBackKeepsTheSave)
{
    SaveRun();
    OpenPrompt();
    harness.Click("No");
    // No leads to the select screen over an EmptyMode base; Back from there returns to the main
    // menu and leaves the save on disk.
    ASSERT_TRUE(StepUntilTop("EndlessLevelSelectMode"));
    EXPECT_EQ(harness.Stack(), (std::vector<std::string>{"EmptyMode", "EndlessLevelSelectMode"}));
    harness.Click("Back");
    harness.Step();
    EXPECT_EQ(harness.Stack(), (std::vector<std::string>{"MainMenuMode"}));
    EXPECT_TRUE(std::filesystem::exists(SaveFile()));
}

TEST_F(EndlessDialogsTest, NoThenYesDuringTheSlideContinuesTheRun)
{
    SaveRun();
    OpenPrompt();
    harness.Click("No");
    harness.Step(3);
    // Return is pressed three steps after No, while the select screen is still sliding in.
    harness.Key(Brantle::VK_RETURN);
    ASSERT_TRUE(StepUntilTop("EndlessLevelIntroMode")) << harness.Log();
    const std::vector<std::string> stack = harness.Stack();
    // A count of zero shows that the select screen never stayed on the stack once the saved run
    // was continued.
    EXPECT_EQ(std::count(stack.begin(), stack.end(), "EndlessLevelSelectMode"), 0);
    EXPECT_EQ(harness.TopAs<EndlessLevelIntroMode>()->GetShiftNumber(), 3);
}

// A damaged save is set aside with its bytes and a fresh run starts; nothing
// else in the profile is written on the way.
TEST_F(EndlessDialogsTest, DamagedSaveAnsweredYesStartsAFreshRun)
{
    const std::string root =
        "<EndlessGame deptIndex=\"0\" shiftNumber=\"2\" totalDollars=\"9\" upgradeCash=\"5\">";
    const std::string slot = "<EndlessPowerupSlot x=\"100\" y=\"200\"><EndlessPowerup type=\"Sweets\" "
                             "state=\"-1\" cost=\"10\" purchased=\"1\"/></EndlessPowerupSlot>";
    // The root's attributes followed by 10,000 copies of one slot and a closing tag give a
    // well-formed but oversized save.
    std::string manySlots = root;
    for (int i = 0; i < 10000; ++i)
        manySlots += slot;
    manySlots += "</EndlessGame>";
    struct Case
    {
        const char* name;
        std::string save;
    };
    // Each case is a save the loader has to reject, so that answering Yes still starts from shift
    // 1.
    const Case cases[] = {
        {"cut short", "<EndlessGame deptIndex=\"0\" shiftNumber=\"oops"},
        {"10,000 slots", manySlots},
        {"shift past the saturating limit",
         "<EndlessGame deptIndex=\"0\" shiftNumber=\"2147483648\" totalDollars=\"9\" upgradeCash=\"5\"/>"},
        {"slot off the floor", root + "<EndlessPowerupSlot x=\"1e30\" y=\"200\"/></EndlessGame>"},
        {"negative cost",
         root + "<EndlessPowerupSlot x=\"1\" y=\"2\"><EndlessPowerup type=\"Sweets\" state=\"-1\" "
                "cost=\"-500\" purchased=\"0\"/></EndlessPowerupSlot></EndlessGame>"},
    };
    harness.Step();
    // A copy set aside before is never replaced: each new one goes beside it.
    std::ofstream(SaveFile().string() + ".bad", std::ios::binary) << "an earlier run";
    // Each case resets the run and deletes the .bad.2 left by the previous case, so every new
    // set-aside lands at .bad.2 while the earlier .bad stays untouched.
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        ResetEndlessGame();
        std::filesystem::remove(SaveFile().string() + ".bad.2");
        std::ofstream(SaveFile(), std::ios::binary) << c.save;
        // The snapshot includes the damaged save and the earlier .bad copy. The expected map is
        // that snapshot minus the save plus .bad.2 holding its exact bytes, so any other write to
        // the profile breaks the equality.
        const std::map<std::string, std::string> before = ProfileFiles();
        OpenPrompt();
        harness.Click("Yes");
        ASSERT_TRUE(StepUntilTop("EndlessLevelIntroMode")) << harness.Log();
        // Shift 1 and zero dollars show a fresh run rather than a partly loaded one.
        EXPECT_EQ(harness.TopAs<EndlessLevelIntroMode>()->GetShiftNumber(), 1);
        EXPECT_EQ(EndlessGame::Instance()->GetTotalDollars(), 0);
        // The slot count stays within MaxSlots even after the 10,000-slot case.
        EXPECT_LE(EndlessGame::Instance()->GetSlots().size(), EndlessGame::MaxSlots);
        std::map<std::string, std::string> expected = before;
        expected.erase("EndlessSave.uad");
        expected["EndlessSave.uad.bad.2"] = c.save;
        EXPECT_EQ(ProfileFiles(), expected);
        EXPECT_NE(harness.Log().find("set aside as"), std::string::npos) << harness.Log();
        // The stack is popped down to one screen so that the next case's prompt starts from the
        // same base.
        while (harness.Stack().size() > 1)
            harness.Push(nullptr, Brantle::ModeChangePop);
    }
}

// A damaged save whose set-aside names are all taken (the last a folder) is
// the only copy of its bytes: the fresh run's shift leaves it, and however the
// run ends it is not saved over it.
TEST(EndlessDamagedSaveTest, ASaveThatCannotBeSetAsideOutlivesTheRun)
{
    struct Case
    {
        const char* name;
        // Each case is a different way the session ends after the fresh run has started.
        std::function<void(GameTest::PlayHarness&)> end;
    };
    // Escape opens the pause menu, the named button is clicked and then confirmed with Yes, and
    // each step waits one slide so the next control is there.
    const auto pauseMenu = [](GameTest::PlayHarness& harness, const std::string& button)
    {
        harness.Key(Brantle::VK_ESCAPE);
        harness.StepSeconds(MenuTest::SlideSeconds);
        harness.Click(button);
        harness.StepSeconds(MenuTest::SlideSeconds);
        harness.Click("Yes");
        harness.StepSeconds(MenuTest::SlideSeconds);
    };
    const Case cases[] = {
        {"close request", [](GameTest::PlayHarness& harness) { EXPECT_TRUE(harness.Close()); }},
        {"SIGTERM", [](GameTest::PlayHarness& harness) { EXPECT_TRUE(harness.Quit()); }},
        {"pause menu, main menu", [&](GameTest::PlayHarness& harness) { pauseMenu(harness, "MainMenu"); }},
        {"pause menu, quit", [&](GameTest::PlayHarness& harness) { pauseMenu(harness, "Quit"); }},
    };
    const std::string damaged = "<EndlessGame deptIndex=\"0\" shiftNumber=\"oops";
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // A new harness for each case means that every ending runs its own close or save path from
        // the start.
        GameTest::PlayHarness harness;
        EndlessTest::SelectProfileAgain();
        LevelManager::Instance()->StartEndless();
        ResetEndlessGame();
        const std::string save = (harness.ProfileFolder() / "EndlessSave.uad").string();
        std::ofstream(save, std::ios::binary) << damaged;
        // Files at .bad through .bad.4 and a non-empty folder at .bad.5 take every set-aside name,
        // so the damaged save has nowhere to go.
        for (const char* suffix : {".bad", ".bad.2", ".bad.3", ".bad.4"})
            std::ofstream(save + suffix, std::ios::binary) << suffix;
        std::filesystem::create_directories(save + ".bad.5/inside");

        harness.Push(new LoadSavedGameMode);
        harness.StepSeconds(0.7f);
        harness.Click("Yes");
        for (int i = 0; i < 100 && harness.Stack().back() != "EndlessLevelIntroMode"; ++i)
            harness.Step();
        ASSERT_EQ(harness.Stack().back(), "EndlessLevelIntroMode") << harness.Log();
        EXPECT_EQ(harness.TopAs<EndlessLevelIntroMode>()->GetShiftNumber(), 1);
        // The intro is popped and five steps land on GameMode with the fresh shift running.
        harness.Push(nullptr, Brantle::ModeChangePop);
        harness.Step(5);
        ASSERT_EQ(harness.Stack().back(), "GameMode");
        c.end(harness);
        // An ending that leaves the harness open is followed by an explicit close, so every case
        // goes through shutdown before the files are checked.
        if (!harness.IsClosed())
        {
            EXPECT_TRUE(harness.Close());
        }

        // The damaged bytes survive unchanged, and so do all the files and the folder that were in
        // the way.
        EXPECT_EQ(ReadFile(save), damaged);
        for (const char* suffix : {".bad", ".bad.2", ".bad.3", ".bad.4"})
            EXPECT_EQ(ReadFile(save + suffix), suffix);
        EXPECT_TRUE(std::filesystem::is_directory(save + ".bad.5/inside"));
        EXPECT_NE(harness.Log().find("\"" + save +
                                     "\" could not be set aside and is left as it is: the run is "
                                     "not saved this session"),
                  std::string::npos)
            << harness.Log();
        // The endless run object outlives the harness, so it is reset before the next case.
        ResetEndlessGame();
    }
}

TEST_F(EndlessDialogsTest, IntroShowsItsNumbersThenOkClosesItOnce)
{
    // Shift 4 and 1750 must come back, in that order, as the screen's two numbers.
    harness.Push(new EndlessLevelIntroMode(4, 1750));
    EXPECT_EQ(Text("DepartmentText"), L"FASHION");
    EXPECT_EQ(Numbers(), (std::vector<int>{4, 1750}));
    harness.StepSeconds(1.0f);
    EXPECT_FALSE(Visible("OK"));
    // TryClick, followed by Return, tests that a press before OK appears does nothing: the intro
    // is still on top 0.2 s later.
    harness.TryClick("OK");
    harness.Key(Brantle::VK_RETURN);
    harness.StepSeconds(0.2f);
    EXPECT_EQ(harness.Stack().back(), "EndlessLevelIntroMode");
    ASSERT_TRUE(Visible("OK"));
    harness.Click("OK");
    // The second click must not pop another screen; only the EmptyMode base remains.
    harness.Click("OK");
    harness.StepSeconds(1.0f);
    EXPECT_EQ(harness.Stack(), (std::vector<std::string>{"EmptyMode"}));
}

TEST_F(EndlessDialogsTest, SummaryAddsUpAndOffersOkLast)
{
    EndlessGame* run = EndlessGame::Instance();
    run->SetShiftNumber(1);
    run->SetUpgradeCash(400);
    harness.Push(new EndlessLevelSummaryMode(150));
    // The total is the upgrade cash of 400 and the extra is 150, so the middle number 250 is 400
    // minus 150.
    EXPECT_EQ(Numbers(), (std::vector<int>{150, 250, 400}));
    EXPECT_NE(Text("BoffoText").find(L"1"), std::wstring::npos);
    // OK appears somewhere between 2.5 s and 2.9 s, after the bubble text.
    harness.StepSeconds(2.5f);
    EXPECT_TRUE(Visible("BoffoText"));
    EXPECT_FALSE(Visible("OK"));
    harness.StepSeconds(0.4f);
    ASSERT_TRUE(Visible("OK"));
    harness.Click("OK");
    harness.StepSeconds(1.0f);
    EXPECT_EQ(harness.Stack(), (std::vector<std::string>{"EmptyMode"}));
}

// The bubble counts the shifts done, the one just finished included; a
// "shift" or "shifts" after the count agrees with it.
TEST_F(EndlessDialogsTest, SummaryCountsOneShiftAndTwoInWordsThatAgree)
{
    EndlessGame* run = EndlessGame::Instance();
    // The text is checked for one shift and for two shifts to cover the singular and the plural.
    for (const int shifts : {1, 2})
    {
        run->SetShiftNumber(shifts);
        run->SetUpgradeCash(100);
        harness.Push(new EndlessLevelSummaryMode(100));
        const std::wstring text = Text("BoffoText");
        const std::wstring count = std::to_wstring(shifts);
        // The word right after the count is read by skipping spaces and then taking letters in
        // lower case; for "2 Shifts" that gives "shifts".
        const std::size_t at = text.find(count);
        ASSERT_NE(at, std::wstring::npos) << Brantle::ToUtf8(text);
        std::size_t i = at + count.size();
        while (i < text.size() && text[i] == L' ')
            ++i;
        std::wstring word;
        while (i < text.size() && std::iswalpha(text[i]))
            word += static_cast<wchar_t>(std::towlower(text[i++]));
        // EXPECT_NE fails only on the wrong number form, so a text with no word after the count
        // still passes.
        if (shifts == 1)
            EXPECT_NE(word, L"shifts") << Brantle::ToUtf8(text);
        else
            EXPECT_NE(word, L"shift") << Brantle::ToUtf8(text);
        // Popping and stepping clears the summary so the next case's Text lookup finds the new
        // one.
        PopTop();
        harness.Step();
    }
}

TEST_F(EndlessDialogsTest, FirstShiftLossShowsItsNumbersAndLeadsToTheSelectScreen)
{
    EndlessGame* run = EndlessGame::Instance();
    // A sale of 600 against a goal of 1100 ends the first shift as a loss. The -1 passed as the
    // last argument goes with HighScoreText staying hidden below.
    run->EndShift(600, 1100);
    harness.Push(new EndlessLevelLoseMode(false, 1100, 600, run->GetShiftNumber(), -1));
    EXPECT_EQ(Text("LevelNumberText"), GameText("gametext.Shift") + L" 1");
    EXPECT_EQ(Text("Shifts"), GameText("gametext.Shifts"));
    EXPECT_EQ(Text("Goal"), GameText("gametext.NormalSaleGoal") + L" $1100");
    // Sale, completed shifts, run total.
    EXPECT_EQ(Numbers(), (std::vector<int>{600, 0, 600}));
    harness.StepSeconds(3.0f);
    EXPECT_TRUE(Visible("Bubble"));
    EXPECT_FALSE(Visible("HighScoreText"));
    harness.StepSeconds(1.0f);
    ASSERT_TRUE(Visible("OK"));
    harness.Click("OK");
    // Return after OK must push nothing more, leaving the select screen alone on the stack.
    harness.Key(Brantle::VK_RETURN);
    harness.Step();
    EXPECT_EQ(harness.Stack(), (std::vector<std::string>{"EndlessLevelSelectMode"}));
}

TEST_F(EndlessDialogsTest, OneCompletedShiftUsesTheSingularAndMistakesTheirLayout)
{
    // Losing shift 2 leaves one completed shift. With true as the first argument, the bubble shows
    // the mistakes text and no Goal control is built.
    harness.Push(new EndlessLevelLoseMode(true, 1100, 200, 2, -1));
    EXPECT_EQ(Text("Shifts"), GameText("gametext.Shift"));
    EXPECT_EQ(Text("BoffoText"), GameText("gametext.EndlessLevelLoseMistakes"));
    EXPECT_EQ(harness.Find("Goal"), nullptr);
}

// Only the table's top place is a new high score; a lower place made the table.
TEST_F(EndlessDialogsTest, HighScoreWordingFollowsTheRunsPlace)
{
    const struct
    {
        int rank;
        const char* key;
    } cases[] = {{1, "gametext.EndlessLevelLoseHighScore"}, {4, "gametext.EndlessLevelLoseMadeHighScores"}};
    for (const auto& c : cases)
    {
        harness.Push(new EndlessLevelLoseMode(false, 1100, 200, 2, c.rank));
        EXPECT_EQ(Text("HighScoreText"), GameText(c.key)) << c.rank;
        // Each lose screen is popped before the next rank is pushed.
        harness.Push(nullptr, Brantle::ModeChangePop);
        harness.Step();
    }
}

// The data set with a Fashion shift that ends at once.
TEST(EndlessLoseFlowTest, RunInTheTableOpensItsHighScoreRow)
{
    EndlessTest::DataCopy data;
    // A shift length of 0 makes the Fashion shift end at once, so the helper reaches a failed
    // shift quickly with the given score.
    data.ReplaceAttribute("levels/FashionEndless.xml", "shiftLength", "0");
    GameTest::PlayHarnessOptions options;
    options.dataFolder = data.Folder();
    GameTest::PlayHarness harness(options);
    auto* lose = EndlessTest::PlayToFailedShift(harness, 987654);
    ASSERT_NE(lose, nullptr) << harness.Log();
    const int rank = lose->GetHighScoreRank();
    ASSERT_GE(rank, 1);
    Brantle::HighScoreTables tables;
    for (const Brantle::HighScoreTable& table : tables.GetTables())
    {
        if (table.GetName() == L"Fashion")
        {
            // The reported rank is 1-based, so its entry sits at index rank minus 1 in the Fashion
            // table.
            EXPECT_EQ(table.GetEntries()[rank - 1].GetScore(), 987654);
        }
    }
    harness.StepSeconds(4.0f);
    EXPECT_TRUE(harness.FindAs<Brantle::IVisible>("HighScoreText")->IsVisible());
    harness.Click("OK");
    harness.Step();
    // OK from a run that made the table opens the scores screen for Fashion above the select
    // screen.
    EXPECT_EQ(harness.Stack(), (std::vector<std::string>{"EndlessLevelSelectMode", "HighScoresMode"}));
    auto* scores = harness.TopAs<HighScoresMode>();
    ASSERT_NE(scores, nullptr);
    EXPECT_EQ(scores->GetTable(), DepartmentType::Fashion);
    ResetEndlessGame();
}
} // namespace
