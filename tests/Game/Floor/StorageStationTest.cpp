// Storage stations on the play screen of a small career level (the real
// pictures, settings of its own): their states, the box that sells the next
// size, and goods staying in their cells through an upgrade.
#include "Floor/StorageStation.h"

#include "Game/Floor/GoodieFixtures.h"

#include "Floor/GamePiece.h"
#include "Floor/GamePieceFactory.h"
#include "Floor/StorageStationUpgradeBox.h"
#include "Floor/StorageUnit.h"
#include "Foundation/GameDefinitions.h"

using namespace GoodieTest;

namespace
{
const char* const FixtureStates = "<StorageStationStates><state id=\"1\" columns=\"2\" rows=\"2\" "
                                  "upgradeCost=\"1\"/></StorageStationStates>";
const char* const FourStates = "<StorageStationStates>"
                               "<state id=\"1\" columns=\"2\" rows=\"2\" upgradeCost=\"1\"/>"
                               "<state id=\"2\" columns=\"3\" rows=\"3\" upgradeCost=\"2\"/>"
                               "<state id=\"3\" columns=\"4\" rows=\"4\" upgradeCost=\"3\"/>"
                               "<state id=\"4\" columns=\"5\" rows=\"5\" upgradeCost=\"4\"/>"
                               "</StorageStationStates>";

class StorageStationTest : public GoodieLevelTest
{
protected:
    void SetUp() override
    {
        GoodieLevelTest::SetUp();
        Start(ReplaceOnce(LevelTest::GlobalSettings().Text(), FixtureStates, FourStates),
              LevelTest::CareerLevel().Text());
    }
    StorageStation* AddStation(int state)
    {
        return Add([state] { return new StorageStation(state); }, Vector2<float>(300, 200));
    }
};
} // namespace

// With the states 2x2, 3x3, 4x4 and 5x5 (prices 1 to 4) a station shows the
// frame of its grid, holds a unit of that size at the grid's offset and sells
// the next state; the full size has no box.
TEST_F(StorageStationTest, StatesSetFrameUnitAndPrice)
{
    struct Case
    {
        int state;
        int frame;
        int columns;           // 0: no unit
        Vector2<float> unitAt; // from the station
        int price;             // -1: no box
    };
    const Case cases[] = {
        {0, 0, 0, {0, 0}, 1},
        {1, 0, 2, {40, 70}, 2},
        {2, 1, 3, {29, 50}, 3},
        {4, 3, 5, {10, 10}, -1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.state);
        StorageStation* station = AddStation(c.state);
        EXPECT_EQ(station->GetStateNumber(), c.state);
        EXPECT_EQ(station->GetCurrentFrame(), c.frame);
        ASSERT_EQ(station->GetUnit() != nullptr, c.columns > 0);
        if (StorageUnit* unit = station->GetUnit())
        {
            EXPECT_EQ(unit->GetGrid().GetWidth(), c.columns);
            EXPECT_EQ(unit->GetWidth(), c.columns * 20.0f);
            EXPECT_EQ(unit->GetLocation(), Vector2<float>(300, 200) + c.unitAt);
        }
        ASSERT_EQ(station->GetBox() != nullptr, c.price >= 0);
        if (StorageStationUpgradeBox* box = station->GetBox())
        {
            EXPECT_EQ(box->GetCurrentCost(), c.price);
            EXPECT_EQ(box->GetThumbs().size(), static_cast<std::size_t>(c.price));
            // Centred under the station.
            EXPECT_EQ(box->GetLocation().y, 200.0f + station->GetHeight());
            EXPECT_FLOAT_EQ(Centre(*box).x, Centre(*station).x);
        }
        station->Remove();
        harness->Step();
    }
}

// Buying the next size: the thumbs are spent, the box never waits, and after
// the upgrade time the goods stand in the same cells of the bigger grid at
// its new offset; at the last size the box goes.
TEST_F(StorageStationTest, BuyingGrowsTheShelfAndKeepsTheGoods)
{
    StorageStation* station = AddStation(3);
    StorageUnit* unit = station->GetUnit();
    ASSERT_NE(unit, nullptr);
    GamePiece* piece = nullptr;
    {
        Brantle::CurrentModeScope scope(harness->Top());
        piece = GamePieceFactory::Instance()->MakePieceAndAdd(ShapeColor::Blue, ShapeType::Shape1x1, 0);
    }
    piece->SetLocation(unit->GetLocation() + Vector2<float>(40, 20));
    ASSERT_TRUE(unit->CanAccept(piece));
    piece->DropInto(unit, true);
    SetApproval(3.99f);
    harness->Step();
    StorageStationUpgradeBox* box = station->GetBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->GetState(), UpgradeBoxState::waitingOnApproval);
    ClickAt(Centre(*box));
    EXPECT_EQ(box->GetState(), UpgradeBoxState::waitingOnApproval);

    SetApproval(4.0f);
    harness->Step();
    EXPECT_EQ(box->GetState(), UpgradeBoxState::readyForUse);
    ClickAt(Centre(*box));
    EXPECT_EQ(box->GetState(), UpgradeBoxState::upgrading);
    EXPECT_FLOAT_EQ(Meter()->GetApproval(), 0.0f);
    EXPECT_EQ(harness->SoundsNamed("SFX_UpgradeStart").size(), 1u);

    harness->StepSeconds(1.1f);
    EXPECT_EQ(station->GetStateNumber(), 4);
    EXPECT_EQ(station->GetBox(), nullptr);
    EXPECT_EQ(station->GetUnit(), unit);
    EXPECT_EQ(unit->GetGrid().GetWidth(), 5);
    EXPECT_EQ(unit->GetLocation(), Vector2<float>(310, 210));
    EXPECT_TRUE(unit->GetGrid().GetCell(2, 1).filled);
    EXPECT_EQ(piece->GetLocation(), Vector2<float>(350, 230));
    EXPECT_EQ(station->GetCurrentFrame(), 3);
}
