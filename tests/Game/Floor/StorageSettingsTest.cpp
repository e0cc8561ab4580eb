// The "StorageStationStates" section of the game settings and of a level's
// override, read through the level's loader from files served from memory.
#include "Floor/StorageStationState.h"

#include "Game/Level/LevelFixtures.h"

#include "Base/Log.h"

#include <gtest/gtest.h>

using namespace Quillbeck;
using LevelTest::CareerLevel;
using LevelTest::GlobalSettings;

namespace
{
// This is the exact storage section in the fixture's settings text. GlobalWithStorage looks for it
// and replaces it.
const char* const FixtureStates = "<StorageStationStates><state id=\"1\" columns=\"2\" rows=\"2\" "
                                  "upgradeCost=\"1\"/></StorageStationStates>";

// The fixture's settings with another storage section on the same line.
std::string GlobalWithStorage(const std::string& section)
{
    std::string text = GlobalSettings().Text();
    const std::size_t at = text.find(FixtureStates);
    // If the fixture's text no longer contains this section, the test fails here rather than
    // silently serving unchanged settings.
    EXPECT_NE(at, std::string::npos);
    return text.replace(at, std::string(FixtureStates).size(), section);
}

std::string Section(const std::string& states)
{
    return "<StorageStationStates>" + states + "</StorageStationStates>";
}

std::string State(int id, int columns, int rows, int cost)
{
    // For example, State(2, 3, 3, 2) is the state with id 2, a 3 by 3 grid and an upgrade cost of
    // 2.
    return "<state id=\"" + std::to_string(id) + "\" columns=\"" + std::to_string(columns) + "\" rows=\"" +
           std::to_string(rows) + "\" upgradeCost=\"" + std::to_string(cost) + "\"/>";
}

// Each state is written as columns * 10 + rows, so a 3 by 3 state reads as 33. This only works
// while both counts are below 10.
std::vector<int> Sizes()
{
    std::vector<int> sizes;
    for (const StorageStationState& state : StorageStationState::GetStates())
        sizes.push_back(state.columns * 10 + state.rows);
    return sizes;
}

class StorageSettingsTest : public LevelTest::LevelFileFixture
{
protected:
    // The state table is static, so it is emptied after each test; otherwise a later test would
    // start with this test's table.
    void TearDown() override
    {
        StorageStationState::SetStates({});
        LevelFileFixture::TearDown();
    }
    // The memory file named GameSettings.xml is replaced, so the next level load reads this text.
    void SetGlobalText(const std::string& text) { m_files.AddFile(L"GameSettings.xml", text); }
};
} // namespace

TEST_F(StorageSettingsTest, LevelsReadTheGlobalStatesUnlessTheyOverrideThem)
{
    const std::string four = State(1, 2, 2, 1) + State(2, 3, 3, 2) + State(3, 4, 4, 3) + State(4, 5, 5, 4);
    struct Case
    {
        const char* name;
        std::string override;
        std::vector<int> sizes;
        std::vector<int> costs;
    };
    // An empty override, or one without the section, keeps the four global states. An override
    // that has the section replaces the whole table, here with one 3 by 3 state that costs 7.
    const Case cases[] = {
        {"no override", "", {22, 33, 44, 55}, {1, 2, 3, 4}},
        {"override without the section", "<GameSettings/>", {22, 33, 44, 55}, {1, 2, 3, 4}},
        {"override with one state",
         "<GameSettings>" + Section(State(1, 3, 3, 7)) + "</GameSettings>",
         {33},
         {7}},
    };
    SetGlobalText(GlobalWithStorage(Section(four)));
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        CareerLevel file;
        file.override = c.override;
        SetCareer(file);
        // Each case loads a new level, and every load reads the table again from the global
        // settings and the override.
        QuillbeckLevel level;
        level.LoadNormalLevel("TestLevel");
        ASSERT_TRUE(level.IsLoaded());
        EXPECT_EQ(Sizes(), c.sizes);
        EXPECT_EQ(StorageStationState::GetUpgradeCosts(), c.costs);
    }
}

TEST_F(StorageSettingsTest, BadStatesShowTheSettingsErrorBox)
{
    struct Case
    {
        const char* name;
        std::string states;
        std::string detail;
    };
    // A grid's cell count must be 4, 9, 16 or 25, so 2 by 3 (6 cells) is refused. Ids must run 1,
    // 2, 3 without gaps, columns must be at least 1, and a cost must be at least 0.
    const Case cases[] = {
        {"two by three", State(1, 2, 2, 1) + State(2, 2, 3, 1),
         "invalid grid size (2, 3) for storage station state; total size must be one of the following: 4, 9, "
         "16, 25"},
        {"ids skip", State(1, 2, 2, 1) + State(3, 3, 3, 1), "attribute \"id\" has a required value of 2"},
        {"no columns", State(1, 0, 4, 1), "attribute \"columns\" has a minimum value of 1"},
        {"negative price", State(1, 2, 2, -1), "attribute \"upgradeCost\" has a minimum value of 0"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        SetGlobalText(GlobalWithStorage(Section(c.states)));
        // Each case has its own capture, so only the message box from this load is searched.
        Brantle::Log::Capture log;
        QuillbeckLevel level;
        level.LoadNormalLevel("TestLevel");
        EXPECT_FALSE(level.IsLoaded());
        EXPECT_TRUE(log.Contains("Message box: " + std::string(QuillbeckLevel::GameSettingsErrorCaption) +
                                 ": (0) Error reading file \"GameSettings.xml\" (line 4): " + c.detail +
                                 "\n"))
            << log.Text();
    }
}

// A layout's storage state runs from 0 to the number of states after the
// level's override (here 1); anything else is the level's error box.
TEST_F(StorageSettingsTest, LayoutStorageStateOutsideTheTableIsALevelError)
{
    // 2 lies just above the allowed range and -1 just below it.
    for (const char* state : {"2", "-1"})
    {
        SCOPED_TRACE(state);
        CareerLevel file;
        file.layout = std::string("<StorageStation x=\"20\" y=\"300\" state=\"") + state + "\"/>";
        SetCareer(file);
        Brantle::Log::Capture log;
        QuillbeckLevel level;
        level.LoadNormalLevel("TestLevel");
        EXPECT_FALSE(level.IsLoaded());
        EXPECT_TRUE(log.Contains("Message box: " + std::string(QuillbeckLevel::LevelErrorCaption) +
                                 ": (0) Error reading file \"TestLevel.xml\" (line 10): attribute \"state\" "
                                 "must be in the range [0, 1]\n"))
            << log.Text();
    }
}
