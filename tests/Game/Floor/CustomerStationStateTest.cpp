// The "CustomerStationStates" section of the game settings and of a level's
// override, on small files served from memory.
#include "Game/Level/LevelFixtures.h"

#include "Base/Log.h"
#include "Floor/CustomerStationState.h"

using namespace Quillbeck;
using LevelTest::CareerLevel;
using LevelTest::GlobalSettings;

namespace
{
// Builds one <state> element from an id, a cart size in columns and rows, the ready squares
// (default 2) and the base dollars (default 20). upgradeCost 3, fullContainerDollars 8,
// sameColorDollars 12 and the ring-up approval values are fixed. For example, StateElement(1, 2,
// 2) is a 2 x 2 cart that needs 2 squares and pays 20 dollars.
std::string StateElement(int id, int columns, int rows, int readySquares = 2, int baseDollars = 20)
{
    return "<state id=\"" + std::to_string(id) + "\" columns=\"" + std::to_string(columns) + "\" rows=\"" +
           std::to_string(rows) + "\" baseDollars=\"" + std::to_string(baseDollars) +
           "\" upgradeCost=\"3\" fullContainerDollars=\"8\" sameColorDollars=\"12\" readyStateSquares=\"" +
           std::to_string(readySquares) +
           "\" ringUpApprovalBase=\"0.2\" ringUpApprovalPerDollar=\"0.005\" "
           "ringUpApprovalFullCartBonus=\"0.3\" "
           "ringUpApprovalFullCartSameColorBonus=\"0.5\"/>";
}

class CustomerStationStateTest : public LevelTest::LevelFileFixture
{
protected:
    // The table saved when the fixture was built is restored before the base fixture tears down,
    // so a loaded table cannot leak into later tests.
    void TearDown() override
    {
        CustomerStationState::SetTable(m_saved);
        LevelFileFixture::TearDown();
    }

    // This initialiser runs when the fixture is constructed, before SetUp and any load, so it
    // holds the table as it stood before the test.
    std::vector<CustomerStationState> m_saved = CustomerStationState::GetTable();
};

// The global settings define two states. A level override that has a CustomerStationStates section
// replaces the whole table; one without that section leaves the global table in place.
TEST_F(CustomerStationStateTest, GlobalStatesFillTheTableAndAnOverrideReplacesIt)
{
    struct Case
    {
        const char* name;
        std::string override;
        std::vector<std::pair<int, int>> sizes;
    };
    const Case cases[] = {
        {"no override", "", {{2, 2}, {3, 2}}},
        {"override without states",
         "<GameSettings newCustomerTimeMin=\"3\" newCustomerTimeMax=\"4\"/>",
         {{2, 2}, {3, 2}}},
        {"override with states",
         "<GameSettings><CustomerStationStates>" + StateElement(1, 5, 6) +
             "</CustomerStationStates></GameSettings>",
         {{5, 6}}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        GlobalSettings global;
        // The second state is 3 x 2, needs 0 squares and pays 30 dollars.
        global.stationStates = StateElement(1, 2, 2) + StateElement(2, 3, 2, 0, 30);
        SetGlobal(global);
        CareerLevel career;
        career.override = c.override;
        SetCareer(career);
        QuillbeckLevel level;
        level.LoadNormalLevel("TestLevel");
        ASSERT_TRUE(level.IsLoaded());
        // The table size must match the case exactly, so override states are not appended to the
        // global ones.
        ASSERT_EQ(CustomerStationState::GetCount(), static_cast<int>(c.sizes.size()));
        for (std::size_t i = 0; i < c.sizes.size(); ++i)
        {
            EXPECT_EQ(CustomerStationState::GetEntry(static_cast<int>(i)).columns, c.sizes[i].first);
            EXPECT_EQ(CustomerStationState::GetEntry(static_cast<int>(i)).rows, c.sizes[i].second);
        }
    }
    // After the loop, the table comes from the last case's override. Its only state came from
    // StateElement, so it carries that function's fixed values.
    const CustomerStationState& first = CustomerStationState::GetEntry(0);
    EXPECT_EQ(first.upgradeCost, 3);
    EXPECT_EQ(first.fullContainerDollars, 8);
    EXPECT_EQ(first.sameColorDollars, 12);
    EXPECT_EQ(first.readyStateSquares, 2);
    EXPECT_FLOAT_EQ(first.ringUpApprovalFullCartSameColorBonus, 0.5f);
}

// Each broken section shows the settings error box naming the file and the
// state's line, and leaves the table as it was.
TEST_F(CustomerStationStateTest, BrokenStatesShowTheirErrorBox)
{
    struct Case
    {
        const char* name;
        std::string states;
        std::string detail;
    };
    // Each case puts a single broken section into GameSettings.xml; no override is involved.
    const Case cases[] = {
        {"grid size", StateElement(1, 4, 2),
         "invalid grid size (4, 2) for customer station state; total size must be one of the following: 4, "
         "6, 9, "
         "12, 16, 20, 25, 30"},
        {"huge grid", StateElement(1, 65536, 65536),
         "invalid grid size (65536, 65536) for customer station state; total size must be one of the "
         "following: 4, "
         "6, 9, 12, 16, 20, 25, 30"},
        {"id out of order", StateElement(1, 2, 2) + StateElement(3, 3, 2),
         "attribute \"id\" has a required value of 2"},
        {"ready squares past the cart", StateElement(1, 2, 2, 5),
         "attribute \"readyStateSquares\" must be in the range [0, 4]"},
        {"no rows", StateElement(1, 2, 0), "attribute \"rows\" has a minimum value of 1"},
    };
    // The table from before the loop. Every failed load must leave this count unchanged.
    const std::vector<CustomerStationState> before = CustomerStationState::GetTable();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        GlobalSettings global;
        global.stationStates = c.states;
        SetGlobal(global);
        // The capture collects log text only for this case, because it is rebuilt on each loop
        // pass.
        Brantle::Log::Capture log;
        QuillbeckLevel level;
        level.LoadNormalLevel("TestLevel");
        EXPECT_FALSE(level.IsLoaded());
        EXPECT_TRUE(log.Contains("Message box: " + std::string(QuillbeckLevel::GameSettingsErrorCaption) +
                                 ": (0) Error reading file \"GameSettings.xml\" (line 3): " + c.detail +
                                 "\n"))
            << log.Text();
        EXPECT_EQ(CustomerStationState::GetCount(), static_cast<int>(before.size()));
    }
}
} // namespace
