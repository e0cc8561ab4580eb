/*
 * Tests GamePiece geometry and its life as goods on the fixture's screen. Bounds and hit tests
 * must follow the turned ShapeGrid at 20 pixels a cell, and a turn keeps the top-left corner. A
 * holder link is kept on both sides and dropped when the container is cleared, removed or
 * destroyed, or when the piece is removed. Specials accept each other by fixed rules: wrapping
 * paper replaces a piece with a wild copy, and returns take a piece out. FlashWild runs a timed
 * look change. Step runs the screen's tasks and deletes removed objects, so checks after it see
 * what was deleted.
 */
#include "Floor/GamePiece.h"

#include "Foundation/GameDefinitions.h"
#include "Game/Floor/FloorFixtures.h"

#include <gtest/gtest.h>

using namespace FloorTest;

namespace
{
using GamePieceTest = GoodsTest;

// Cells are 20 pixels from the piece's location, so the centre of cell (x, y) is the location plus
// x * 20 + 10 and y * 20 + 10. For example, a piece at (113, 47) has cell (1, 0) centred at (143,
// 57).
Vector2<float> CellCentre(const GamePiece* piece, int x, int y)
{
    return {piece->GetLocation().x + x * 20.0f + 10.0f, piece->GetLocation().y + y * 20.0f + 10.0f};
}
} // namespace

TEST_F(GamePieceTest, BoundsAndHitsFollowTheTurnedGridCellByCell)
{
    for (int shape = 0; shape < ShapeType::Count; ++shape)
        for (int rotation = 0; rotation < 4; ++rotation)
        {
            SCOPED_TRACE(std::string(ShapeTypeNames[shape]) + " turned " + std::to_string(rotation));
            // The location (113, 47) is off the 20-pixel grid, so the hit tests must measure cells
            // from the piece's own corner, not from the world origin.
            GamePiece* piece = AddPiece(ShapeColor::Green, shape, 0, {113.0f, 47.0f});
            piece->SetRotation(rotation);
            const ShapeGrid& grid = piece->GetGrid();
            ASSERT_EQ(grid.GetRotation(), rotation);
            EXPECT_EQ(piece->GetBounds(),
                      Rect<float>(113.0f, 47.0f, grid.GetWidth() * 20.0f, grid.GetHeight() * 20.0f));
            EXPECT_EQ(piece->GetOrientation(), ShapeRotationAngle(rotation));
            for (int y = 0; y < grid.GetHeight(); ++y)
                for (int x = 0; x < grid.GetWidth(); ++x)
                    EXPECT_EQ(piece->ContainsPoint(CellCentre(piece, x, y)), grid.GetCell(x, y).filled)
                        << x << "," << y;
            // 112.5 lies just left of the piece, and x = 113 + width * 20 is its right edge
            // itself; both points are expected to miss.
            EXPECT_FALSE(piece->ContainsPoint({112.5f, 50.0f}));
            EXPECT_FALSE(piece->ContainsPoint({113.0f + grid.GetWidth() * 20.0f, 50.0f}));
        }
}

TEST_F(GamePieceTest, TurningKeepsTheCornerAndFourTurnsComeBack)
{
    GamePiece* piece = AddPiece(ShapeColor::Blue, ShapeType::Shape1x3, 0, {40, 60});
    const ShapeGrid unturned = piece->GetGrid();
    // Shape1x3 unturned is 1 cell wide and 3 tall, so 20 x 60; one clockwise turn gives 60 x 20 at
    // the same corner (40, 60).
    EXPECT_EQ(piece->GetBounds(), Rect<float>(40, 60, 20, 60));
    piece->RotateClockwise();
    EXPECT_EQ(piece->GetBounds(), Rect<float>(40, 60, 60, 20));
    for (int i = 0; i < 3; ++i)
        piece->RotateClockwise();
    EXPECT_EQ(piece->GetRotation(), 0);
    // Four turns must bring back rotation 0 and a grid equal to the unturned one.
    EXPECT_EQ(piece->GetGrid(), unturned);
    EXPECT_EQ(piece->GetBounds(), Rect<float>(40, 60, 20, 60));
}

TEST_F(GamePieceTest, RectanglesHitFilledCellsOnly)
{
    // L: "*.", "*.", "**" at (100, 100); the empty cells are (1, 0) and (1, 1).
    GamePiece* piece = AddPiece(ShapeColor::Red, ShapeType::L, 0, {100, 100});
    // These asserts fix the L layout that the case table depends on; if the layout changed, the
    // cases would test the wrong cells.
    ASSERT_EQ(piece->GetGrid().GetWidth(), 2);
    ASSERT_FALSE(piece->GetGrid().GetCell(1, 0).filled);
    struct Case
    {
        Rect<float> rect;
        bool hits;
    };
    // The empty column 1 spans x 120..140 and rows 0 and 1 span y 100..140. A height of 30 ends at
    // y 132, inside the empty cells, while a height of 38 reaches y 140, the top of filled cell
    // (1, 2). The rectangle at x 80 of width 20 ends exactly on the piece's left edge at x = 100
    // and is expected to miss. The last pair reach y 100.5: over empty cell (1, 0) they miss, over
    // filled (0, 0) they hit.
    const Case cases[] = {
        {{122, 102, 15, 30}, false}, // inside the empty cells
        {{122, 102, 15, 38}, true},  // reaches the bottom right cell
        {{85, 105, 16, 5}, true},    // overlaps the left column
        {{80, 105, 20, 5}, false},   // touches the left edge from outside: no overlap
        {{125, 85, 5, 15.5f}, false}, {{105, 85, 5, 15.5f}, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(piece->IntersectsRect(c.rect), c.hits)
            << c.rect.x << "," << c.rect.y << " " << c.rect.width << "x" << c.rect.height;

    // A rectangle inside an empty cell that reaches a filled cell's left edge
    // counts it: the cell range takes the right and bottom edges inclusively.
    GamePiece* backwards = AddPiece(ShapeColor::Red, ShapeType::BackwardsL, 0, {200, 100});
    // With the piece at x 200, a width of 18 from x 202 ends at x 220, the next cell's left edge,
    // while a width of 17 stops at 219.
    EXPECT_TRUE(backwards->IntersectsRect({202, 102, 18, 5}));
    EXPECT_FALSE(backwards->IntersectsRect({202, 102, 17, 5}));

    // Against another piece: overlap of filled cells with area.
    GamePiece* dot = AddPiece(ShapeColor::Red, ShapeType::Shape1x1, 0, {122, 105});
    // The 20 x 20 dot spans x 122..142 and y 105..125, only over the empty cells of column 1.
    EXPECT_FALSE(piece->IntersectsObject(dot));
    dot->SetLocation({115, 125});
    // Now it spans x 115..135 and y 125..145, overlapping the filled cells (0, 1), (0, 2) and (1,
    // 2).
    EXPECT_TRUE(piece->IntersectsObject(dot));
    dot->SetLocation({120, 120}); // shares only an edge with (0, 1) and (1, 2)
    EXPECT_FALSE(piece->IntersectsObject(dot));
}

TEST_F(GamePieceTest, PickUpDropAndHandOverKeepTheHolder)
{
    auto* belt = Add(new RecordingContainer("belt", {0, 0, 400, 80}));
    GamePiece* piece = AddPiece(ShapeColor::Yellow, ShapeType::T);
    piece->DropInto(belt, false);
    EXPECT_EQ(piece->GetHolder(), belt);
    EXPECT_TRUE(belt->Contains(piece));
    EXPECT_FLOAT_EQ(piece->GetAlpha(), 1.0f);

    // Picking up by the player detaches the piece from the belt; the 0.5 alpha and HeldDepth mark
    // it as held.
    piece->PickUp(true);
    EXPECT_EQ(piece->GetHolder(), nullptr);
    EXPECT_FALSE(belt->Contains(piece));
    EXPECT_FLOAT_EQ(piece->GetAlpha(), 0.5f);
    EXPECT_FLOAT_EQ(piece->GetDepth(), GamePiece::HeldDepth);
    // A second pick-up finds no holder and must call into no container.
    piece->PickUp(false); // no holder: nothing to call
    piece->DropInto(belt, true);
    EXPECT_FLOAT_EQ(piece->GetDepth(), GamePiece::FloorDepth);

    GamePiece* replacement = AddPiece(ShapeColor::Wild, ShapeType::T);
    belt->calls.clear();
    // The hand-over must take the piece out before putting the replacement in, both as game moves,
    // so the belt logs "remove game" then "add game".
    piece->HandOverTo(replacement);
    EXPECT_EQ(belt->calls, (std::vector<std::string>{"remove game", "add game"}));
    EXPECT_EQ(piece->GetHolder(), nullptr);
    EXPECT_EQ(replacement->GetHolder(), belt);
    EXPECT_TRUE(belt->Contains(replacement));
    EXPECT_FALSE(belt->Contains(piece));
}

TEST_F(GamePieceTest, NoPieceKeepsADeadOrClearedHolder)
{
    auto* tray = Add(new RecordingContainer("tray", {0, 0, 100, 100}));
    GamePiece* a = AddPiece(ShapeColor::Blue, ShapeType::Shape1x1);
    GamePiece* b = AddPiece(ShapeColor::Red, ShapeType::Shape1x1);
    a->DropInto(tray, false);
    b->DropInto(tray, false);
    // Clearing the container must also reset every piece's holder, not just empty the container's
    // list.
    tray->Clear();
    EXPECT_EQ(a->GetHolder(), nullptr);
    EXPECT_EQ(b->GetHolder(), nullptr);
    EXPECT_TRUE(tray->GetPieces().empty());

    // Removed container: its pieces are let go, then it is deleted.
    a->DropInto(tray, false);
    // Removing the container lets its pieces go at once, before Step deletes it, so a held pointer
    // never outlives it.
    tray->Remove();
    EXPECT_EQ(a->GetHolder(), nullptr);
    Step();
    a->PickUp(true); // would reach the deleted tray under ASan otherwise
    EXPECT_EQ(a->GetHolder(), nullptr);

    // Destroyed without removal (the plain mix-in destructor).
    {
        // This container lives on the stack and is destroyed at the closing brace without Remove;
        // its destruction alone must clear b's holder.
        RecordingContainer storage("storage", {0, 0, 40, 40});
        b->DropInto(&storage, false);
    }
    EXPECT_EQ(b->GetHolder(), nullptr);

    // A piece removed from play leaves its holder.
    auto* belt = Add(new RecordingContainer("belt", {0, 0, 400, 80}));
    a->DropInto(belt, false);
    // Removing the piece takes it off the belt at once, as a game move; Step then deletes it.
    a->Remove();
    EXPECT_TRUE(belt->GetPieces().empty());
    EXPECT_EQ(belt->calls.back(), "remove game");
    Step();
}

TEST_F(GamePieceTest, SpecialsAcceptance)
{
    const int Returns = SpecialGoodsType::Returns, Wrapping = SpecialGoodsType::WrappingPaper,
              Cart = SpecialGoodsType::CartWrapper, Sweets = SpecialGoodsType::Sweets,
              Super = SpecialGoodsType::SuperSweets, Ordinary = -1;
    struct Case
    {
        int colour; // -1: the target is a special (sweets)
        bool acceptsSpecials;
        bool canBeWrapped;
        int dropped; // special kind or Ordinary
        bool accepted;
    };
    const int Red = ShapeColor::Red, Wild = ShapeColor::Wild;
    // Reading the table: an ordinary target that accepts specials and can be wrapped takes
    // Returns, WrappingPaper and CartWrapper but not Sweets, SuperSweets or an ordinary piece. A
    // Wild target takes only Returns. A target that cannot be wrapped refuses CartWrapper but
    // still takes WrappingPaper. A target that does not accept specials refuses everything, and a
    // special target (Sweets) refuses them too.
    const Case cases[] = {
        {Red, true, true, Returns, true},   {Red, true, true, Wrapping, true},
        {Red, true, true, Cart, true},      {Red, true, true, Sweets, false},
        {Red, true, true, Super, false},    {Red, true, true, Ordinary, false},
        {Wild, true, true, Returns, true},  {Wild, true, true, Wrapping, false},
        {Wild, true, true, Cart, false},    {Red, true, false, Cart, false},    // in a cart
        {Red, true, false, Wrapping, true}, {Red, false, true, Returns, false}, // closed cart
        {-1, true, true, Returns, false},   {-1, true, true, Wrapping, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.colour) + " takes " + std::to_string(c.dropped));
        GamePiece* target = c.colour < 0 ? AddSpecial(Sweets) : AddPiece(c.colour, ShapeType::Shape2x2);
        target->SetAcceptsSpecials(c.acceptsSpecials);
        target->SetCanBeWrapped(c.canBeWrapped);
        GamePiece* dropped =
            c.dropped == Ordinary ? AddPiece(ShapeColor::Blue, ShapeType::Shape1x1) : AddSpecial(c.dropped);
        EXPECT_EQ(target->CanAccept(dropped), c.accepted);
        // No dropped piece may accept itself.
        EXPECT_FALSE(dropped->CanAccept(dropped));
    }
}

TEST_F(GamePieceTest, WrappingTurnsThePieceWildInPlaceAndReturnsRemoveIt)
{
    auto* belt = Add(new RecordingContainer("belt", {0, 0, 400, 80}));
    GamePiece* piece = AddPiece(ShapeColor::Purple, ShapeType::LBig, 3, {60, 10});
    piece->DropInto(belt, false);
    // Both flags are cleared first so the checks below show they carry over to the wild copy,
    // while AcceptsSpecials is expected to come out true.
    piece->SetCanBePickedUp(false);
    piece->SetCanBeWrapped(false);
    GamePiece* paper = AddSpecial(SpecialGoodsType::WrappingPaper);
    ASSERT_TRUE(piece->CanAccept(paper));
    // The paper is dropped by the player; in its place the belt must hold a new Wild piece with
    // the same shape, turn and bounds.
    paper->DropInto(piece, true);

    ASSERT_EQ(belt->GetPieces().size(), 1u);
    GamePiece* wild = *belt->GetPieces().begin();
    EXPECT_NE(wild, piece);
    EXPECT_EQ(wild->GetPieceColor(), ShapeColor::Wild);
    EXPECT_EQ(wild->GetShape(), ShapeType::LBig);
    EXPECT_EQ(wild->GetRotation(), 3);
    EXPECT_EQ(wild->GetBounds(), piece->GetBounds());
    EXPECT_EQ(wild->GetHolder(), belt);
    EXPECT_FALSE(wild->CanBePickedUp());
    EXPECT_FALSE(wild->CanBeWrapped());
    EXPECT_TRUE(wild->AcceptsSpecials());
    EXPECT_EQ(belt->calls, (std::vector<std::string>{"add game", "remove game", "add game"}));
    // The type name is kept so the screen can be counted after Step, when the old piece and the
    // paper are deleted.
    const Brantle::InternedName goods = wild->GetTypeName();
    Step(); // the old piece and the paper go
    EXPECT_EQ(screen.FindObjectsByType(goods).size(), 1u);

    GamePiece* returns = AddSpecial(SpecialGoodsType::Returns);
    ASSERT_TRUE(wild->CanAccept(returns));
    // Returns take the wild piece off the belt at once; after Step no object of that type is left.
    returns->DropInto(wild, true);
    EXPECT_TRUE(belt->GetPieces().empty());
    Step();
    EXPECT_TRUE(screen.FindObjectsByType(goods).empty());
}

TEST_F(GamePieceTest, FlashWildAlternatesEveryQuarterSecondUntilStopped)
{
    GamePiece* piece = AddPiece(ShapeColor::Green, ShapeType::S);
    ASSERT_NE(piece->GetOwnImage(), nullptr);
    ASSERT_NE(piece->GetWildImage(), nullptr);
    ASSERT_NE(piece->GetOwnImage(), piece->GetWildImage());
    piece->FlashWild();
    std::string looks;
    // 60 steps of 0.02 s cover 0 to 1.18 s, and each look is sampled before its step.
    for (int step = 0; step < 60; ++step) // 1.2 s at 1/50 s
    {
        looks += piece->IsShowingWild() ? 'W' : 'o';
        Step(0.02f);
    }
    // The look changes at 0.25, 0.5, 0.75 and 1.0 s.
    ASSERT_EQ(looks.size(), 60u);
    int changes = 0;
    for (std::size_t i = 1; i < looks.size(); ++i)
        changes += looks[i] != looks[i - 1];
    EXPECT_EQ(changes, 4) << looks;
    EXPECT_EQ(looks.substr(0, 12), std::string(12, 'W')) << looks;

    // Stopping must show the own image at once, and a further half second must not bring the wild
    // look back.
    piece->StopFlashWild();
    EXPECT_FALSE(piece->IsShowingWild());
    Step(0.5f);
    EXPECT_FALSE(piece->IsShowingWild());

    // Wild goods and specials have no other look.
    GamePiece* wild = AddPiece(ShapeColor::Wild, ShapeType::S);
    // A Wild piece already shows the wild image, so FlashWild keeps it and schedules no named
    // task.
    wild->FlashWild();
    EXPECT_EQ(wild->GetCurrentImage(), GamePieceFactory::Instance()->GetWildImage(ShapeType::S));
    EXPECT_FALSE(wild->HasNamedTasks());
}
