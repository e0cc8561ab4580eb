// The career and the endless run in the real game: a fresh profile's career
// start, the endless save on a close request, and a failed shift's score.
#include "Engine/Platform/TempFolder.h"
#include "Game/CareerWalk.h"
#include "Game/Level/LevelFixtures.h"
#include "Game/PlayHarness.h"
#include "Game/Screens/EndlessScreensFixture.h"

#include "Foundation/GameDefinitions.h"
#include "Framework/HighScoreTables.h"
#include "Level/EndlessGame.h"
#include "Level/GameMode.h"
#include "Level/LevelManager.h"
#include "Resources/UserAccount.h"
#include "Resources/UserAccounts.h"
#include "Screens/EndlessLevelLoseMode.h"
#include "Screens/InterstitialMode.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

using namespace Quillbeck;
using EndlessTest::SelectProfileAgain;
using GameTest::PlayHarness;

namespace
{
using CareerWalk::ReadFile;

// A fresh profile's career start must pass through the opening movie screens and land on the first
// level.
TEST(CareerFlowTest, FreshProfileCareerStartReachesTheFirstLevel)
{
    PlayHarness harness;
    SelectProfileAgain();
    LevelManager* manager = LevelManager::Instance();
    manager->StartCareer();
    // The main menu pushes the next screen; each movie screen replaces itself with the one after it.
    harness.Push(manager->NextMode());
    // The loop is capped at five replacements so a chain of movie screens that never ends cannot
    // hang the test. It stops as soon as the top screen is not an InterstitialMode.
    for (int i = 0; i < 5 && harness.TopAs<InterstitialMode>(); ++i)
        harness.Push(manager->NextMode(), Brantle::ModeChangeReplace);
    const std::vector<std::string> stack = harness.Stack();
    // Exactly one GameMode and no movie screen may be left on the stack.
    EXPECT_EQ(std::count(stack.begin(), stack.end(), "GameMode"), 1) << testing::PrintToString(stack);
    EXPECT_EQ(std::count(stack.begin(), stack.end(), "InterstitialMode"), 0);
    EXPECT_EQ(manager->GetCurrentLevelName(), "Fashion01");
    EXPECT_TRUE(manager->GetLevel(0, 0).played);
    EXPECT_EQ(harness.CountLogLines("Message box"), 0) << harness.Log();

    // The profile's LevelData record must already be on disk.
    const std::string record = ReadFile(harness.ProfileFolder() / "LevelData.uad");
    const std::size_t first = record.find("<Level ");
    ASSERT_NE(first, std::string::npos) << record;
    // The substring runs from the first "<Level " to its closing '>', so only the first level's
    // own attributes are searched for unlocked="1".
    EXPECT_NE(record.substr(first, record.find('>', first) - first).find("unlocked=\"1\""), std::string::npos)
        << record;
}

TEST(CareerFlowTest, CloseInAnEndlessShiftSavesTheRun)
{
    // EndlessGame is a single instance shared by both harnesses below, so its state carries over
    // between them. That is why the second block resets it before loading.
    EndlessGame* run = EndlessGame::Instance();
    std::vector<EndlessPowerupSlot> slots;
    std::string saved;
    {
        PlayHarness harness;
        SelectProfileAgain();
        LevelManager* manager = LevelManager::Instance();
        manager->StartEndless();
        manager->SelectEndlessDepartment(DepartmentType::Fashion);
        ResetEndlessGame();
        run->SetShiftNumber(2);
        run->SetTotalDollars(900);
        // A negative upgrade cash checks that the sign survives the save.
        run->SetUpgradeCash(-40);
        harness.Push(new GameMode(true));
        // Pushing the endless GameMode first shows its intro screen.
        ASSERT_EQ(harness.Stack().back(), "EndlessLevelIntroMode");
        // Popping the intro and stepping five frames starts the shift, and the slots are filled by
        // then.
        harness.Push(nullptr, Brantle::ModeChangePop);
        harness.Step(5);
        slots = run->GetSlots();
        EXPECT_FALSE(slots.empty());
        const std::filesystem::path record = harness.ProfileFolder() / "EndlessSave.uad";
        // Nothing is saved before the close request.
        EXPECT_FALSE(std::filesystem::exists(record));
        EXPECT_TRUE(harness.Close());
        // The close request itself must write the endless save.
        ASSERT_TRUE(std::filesystem::exists(record));
        saved = ReadFile(record);
    }
    {
        PlayHarness harness;
        SelectProfileAgain();
        // The saved bytes are planted in the new harness's profile folder, as if left there by the
        // earlier session.
        std::ofstream(harness.ProfileFolder() / "EndlessSave.uad", std::ios::binary) << saved;
        LevelManager* manager = LevelManager::Instance();
        ResetEndlessGame();
        // The index is set to -1 first so that 0 after the load proves the load set it. Fashion is
        // department 0.
        manager->SetEndlessDepartmentIndex(-1);
        ASSERT_TRUE(EndlessSaveExists());
        LoadEndlessSave();
        EXPECT_EQ(manager->GetEndlessDepartmentIndex(), 0);
        EXPECT_EQ(run->GetShiftNumber(), 2);
        EXPECT_EQ(run->GetTotalDollars(), 900);
        EXPECT_EQ(run->GetUpgradeCash(), -40);
        ASSERT_EQ(run->GetSlots().size(), slots.size());
        for (std::size_t i = 0; i < slots.size(); ++i)
        {
            EXPECT_EQ(run->GetSlots()[i].GetPosition().x, slots[i].GetPosition().x);
            EXPECT_EQ(run->GetSlots()[i].GetPosition().y, slots[i].GetPosition().y);
            EXPECT_EQ(run->GetSlots()[i].GetPowerups(), slots[i].GetPowerups());
        }
        // The run is reset so later tests start from a clean instance.
        ResetEndlessGame();
    }
}

// The data set with its own game settings, a one-level progression and a shift that ends at once.
class FailedShiftTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The temporary folder becomes the data folder handed to the harness.
        m_folder = m_temp.Path();
        // The real data set under the fixture's files: the endless screens build from their groups.
        std::filesystem::copy(std::filesystem::path(QUILLBECK_SOURCE_DIR) / "data", m_folder,
                              std::filesystem::copy_options::recursive |
                                  std::filesystem::copy_options::overwrite_existing);
        Write("LevelProgression.xml", LevelTest::ProgressionText());
        Write("GameSettings.xml", LevelTest::GlobalSettings().Text());
        LevelTest::EndlessLevel shift;
        // A shift length of 0 makes the shift end as soon as it starts.
        shift.changes = {{"shiftLength", "0"}};
        Write("TestEndless.xml", shift.Text());
    }
    void TearDown() override { ResetEndlessGame(); }
    // Each call replaces the whole file.
    void Write(const std::string& name, const std::string& text) { std::ofstream(m_folder / name) << text; }

    TempFolder m_temp;
    std::filesystem::path m_folder;
};

TEST_F(FailedShiftTest, RankOfTheFashionEntryAndNoSave)
{
    GameTest::PlayHarnessOptions options;
    options.dataFolder = m_folder;
    PlayHarness harness(options);
    // Earlier shifts of the run took a sum no default entry reaches.
    auto* lose = EndlessTest::PlayToFailedShift(harness, 987654);
    ASSERT_NE(lose, nullptr) << testing::PrintToString(harness.Stack());

    Brantle::HighScoreTables tables;
    // The high score table is looked up by department name, here Fashion.
    auto table = std::find_if(tables.GetTables().begin(), tables.GetTables().end(),
                              [](const Brantle::HighScoreTable& t) { return t.GetName() == L"Fashion"; });
    ASSERT_NE(table, tables.GetTables().end());
    const std::vector<Brantle::HighScoreEntry>& entries = table->GetEntries();
    auto entry = std::find_if(entries.begin(), entries.end(),
                              [](const Brantle::HighScoreEntry& e)
                              { return e.GetScore() == 987654 && e.GetName() == L"Tester"; });
    ASSERT_NE(entry, entries.end());
    // The lose screen's rank is 1-based: the entry's index in the table plus one.
    EXPECT_EQ(lose->GetHighScoreRank(), static_cast<int>(entry - entries.begin()) + 1);
    // The same total also becomes department 0's endless high score.
    EXPECT_EQ(LevelManager::Instance()->GetDepartment(0).endlessLevel.highScore, 987654);

    const std::filesystem::path record = harness.ProfileFolder() / "EndlessSave.uad";
    EXPECT_TRUE(harness.Close());
    // A run that ended with a failed shift is not saved on close.
    EXPECT_FALSE(std::filesystem::exists(record));
}
} // namespace
