// The storage grid: where goods snap, what it refuses, and how it keeps or
// drops its goods when the shelf changes size.
#include "Floor/StorageUnit.h"

#include "Game/Floor/FloorFixtures.h"

#include <gtest/gtest.h>

using namespace FloorTest;

namespace
{
constexpr StorageStationState Grid2x2{2, 2, 1};
constexpr StorageStationState Grid3x3{3, 3, 2};

class StorageUnitTest : public GoodsTest
{
protected:
    StorageUnit* AddUnit(const StorageStationState& state, Vector2<float> at = {100, 100})
    {
        StorageUnit* unit = Add(new StorageUnit(state));
        unit->SetLocation(at);
        return unit;
    }
    // A piece held at `at`, dropped into the unit the way the level does.
    GamePiece* Store(StorageUnit* unit, int shape, Vector2<float> at, int colour = ShapeColor::Blue)
    {
        GamePiece* piece = AddPiece(colour, shape, 0, at);
        EXPECT_TRUE(unit->CanAccept(piece));
        piece->DropInto(unit, true);
        return piece;
    }
};
} // namespace

// A held piece snaps to the cell under its top-left cell only where it fits
// wholly on empty cells; elsewhere it stays where the cursor put it and a drop is refused.
TEST_F(StorageUnitTest, HeldPiecesSnapOnlyWhereTheyFit)
{
    struct Case
    {
        const char* name;
        int shape;
        Vector2<float> at;
        bool accepted;
        Vector2<float> snapped; // where tracking leaves it
    };
    // A 2 x 2 unit at (100, 100) with a 1x1 good in its top-right cell.
    const Case cases[] = {
        {"free column", ShapeType::Shape1x2, {105, 95}, true, {100, 100}},
        {"sticks out at the bottom", ShapeType::Shape1x2, {102, 122}, false, {102, 122}},
        {"over the stored good", ShapeType::Shape1x2, {121, 101}, false, {121, 101}},
        {"left of the grid", ShapeType::Shape1x1, {85, 100}, false, {85, 100}},
        {"above the grid", ShapeType::Shape1x1, {100, 85}, false, {100, 85}},
        {"right of the grid", ShapeType::Shape1x1, {141, 100}, false, {141, 100}},
        {"bottom-right cell", ShapeType::Shape1x1, {128, 129}, true, {120, 120}},
    };
    StorageUnit* unit = AddUnit(Grid2x2);
    Store(unit, ShapeType::Shape1x1, {120, 100});
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        GamePiece* held = AddPiece(ShapeColor::Red, c.shape, 0, c.at);
        EXPECT_EQ(unit->CanAccept(held), c.accepted);
        unit->TrackHeldPiece(held);
        EXPECT_EQ(held->GetLocation(), c.snapped);
        held->Remove();
        Step();
    }
}

TEST_F(StorageUnitTest, TakingAGoodFreesItsCellsAndDetachesIt)
{
    StorageUnit* unit = AddUnit(Grid2x2);
    GamePiece* piece = Store(unit, ShapeType::Shape1x2, {100, 100}, ShapeColor::Green);
    EXPECT_EQ(unit->GetGrid().CountFilled(), 2);
    EXPECT_EQ(piece->GetParent(), unit);
    EXPECT_EQ(unit->GetGrid().GetCell(0, 1).color, ShapeColor::Green);

    piece->PickUp(true);
    EXPECT_EQ(unit->GetGrid().CountFilled(), 0);
    EXPECT_EQ(piece->GetParent(), nullptr);
    EXPECT_TRUE(unit->GetPieces().empty());
    // A second removal of a piece no longer stored changes nothing.
    unit->RemovePiece(piece, false);
    EXPECT_EQ(unit->GetGrid().CountFilled(), 0);
}

// Growing keeps every good in its cell and the goods move with the unit;
// shrinking removes them from play without touching freed memory.
TEST_F(StorageUnitTest, ResizingKeepsOrDropsTheGoods)
{
    StorageUnit* unit = AddUnit(Grid2x2);
    GamePiece* tall = Store(unit, ShapeType::Shape1x2, {100, 100}, ShapeColor::Red);
    GamePiece* small = Store(unit, ShapeType::Shape1x1, {120, 120}, ShapeColor::Yellow);

    unit->SetSize(Grid3x3);
    EXPECT_EQ(unit->GetWidth(), 60.0f);
    EXPECT_EQ(unit->GetGrid().CountFilled(), 3);
    EXPECT_EQ(unit->GetGrid().GetCell(1, 1).color, ShapeColor::Yellow);
    unit->SetLocation({50, 60});
    EXPECT_EQ(tall->GetLocation(), Vector2<float>(50, 60));
    EXPECT_EQ(small->GetLocation(), Vector2<float>(70, 80));
    // The goods still leave their own cells.
    small->PickUp(true);
    EXPECT_EQ(unit->GetGrid().CountFilled(), 2);
    small->DropInto(unit, true);

    unit->SetSize(Grid2x2);
    EXPECT_TRUE(unit->GetPieces().empty());
    EXPECT_EQ(unit->GetGrid().CountFilled(), 0);
    EXPECT_EQ(unit->GetGrid().GetWidth(), 2);
    Step();
    EXPECT_TRUE(screen.FindObjectsByType(Brantle::InternedName("GamePiece")).empty());
}
