/*
 * Tests the shape grid: cells built from a '*' and '.' pattern or from a size, quarter turns and
 * SetRotation, placement checks against a target grid, stamping and erasing, and the single-colour
 * test with wild cells. Text renders a grid back into the pattern form, so turn results can be
 * compared as strings. FitsByBruteForce tries every position in every turn, and random carts
 * checked against it test FitsSomewhereIn. Grids are compared with ==, so a shape turned step by
 * step has to equal the same shape turned directly.
 */
#include "Level/ShapeGrid.h"

#include "Foundation/GameDefinitions.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

using namespace Quillbeck;

namespace
{
// The grid as text: rows joined by '\n', '*' filled, '.' empty.
std::string Text(const ShapeGrid& grid)
{
    // Rows are joined with '\n', with none after the last, so a one-row grid has no line break at
    // all.
    std::string text;
    for (int y = 0; y < grid.GetHeight(); ++y)
    {
        if (y > 0)
            text += '\n';
        for (int x = 0; x < grid.GetWidth(); ++x)
            text += grid.GetCell(x, y).filled ? '*' : '.';
    }
    return text;
}

ShapeGrid Shape(int shape, int color = ShapeColor::Red)
{
    // ShapeMasks is indexed by shape type, so shape must lie in [0, ShapeType::Count).
    return ShapeGrid(ShapeMasks[shape], color);
}

// Every placement in every turn, tried the plain way.
bool FitsByBruteForce(const ShapeGrid& shape, const ShapeGrid& target)
{
    // The loop turns the shape a quarter each time and tries the shape's current turn plus three
    // more, so the answer doesn't depend on how the piece started out. Positions run from -1 to
    // the target's size, and the bounds test turns down the ones outside.
    ShapeGrid turned = shape;
    for (int turn = 0; turn < 4; ++turn, turned.Rotate90())
        for (int y = -1; y <= target.GetHeight(); ++y)
            for (int x = -1; x <= target.GetWidth(); ++x)
            {
                bool fits = x >= 0 && y >= 0 && x + turned.GetWidth() <= target.GetWidth() &&
                            y + turned.GetHeight() <= target.GetHeight();
                // A clash clears fits and ends both loops at once; an out-of-bounds position never
                // reaches GetCell, since fits is already false.
                for (int r = 0; fits && r < turned.GetHeight(); ++r)
                    for (int c = 0; fits && c < turned.GetWidth(); ++c)
                        if (turned.GetCell(c, r).filled && target.GetCell(x + c, y + r).filled)
                            fits = false;
                if (fits)
                    return true;
            }
    return false;
}
} // namespace

TEST(ShapeGridTest, PatternsAndTurns)
{
    struct Case
    {
        const char* pattern;
        int rotation;
        const char* expected;
    };
    // Rotation 1 is a clockwise quarter turn, so "**\n*." becomes "**\n.*". Turns 1 and 3 swap
    // width and height, as with the 3 x 2 S turning into 2 x 3.
    const Case cases[] = {
        {"**\n*.", 0, "**\n*."},                                      // Corner: (0,0), (1,0), (0,1)
        {"**\n*.", 1, "**\n.*"},                                      // clockwise
        {"**\n*.", 2, ".*\n**"},       {"**\n*.", 3, "*.\n**"},       // counter-clockwise
        {"*\n*\n*", 1, "***"},                                        // 1x3 lies down
        {"*\n*\n*", 3, "***"},         {"**.\n.**", 1, ".*\n**\n*."}, // S: 3 x 2 becomes 2 x 3
        {"**.\n.**", 3, ".*\n**\n*."}, {"**.\n.**", 2, "**.\n.**"},   {"*..\n***", 1, "**\n*.\n*."},
    };
    for (const Case& c : cases)
    {
        ShapeGrid grid(c.pattern, ShapeColor::Blue);
        grid.SetRotation(c.rotation);
        EXPECT_EQ(Text(grid), c.expected) << c.pattern << " turned " << c.rotation;
        EXPECT_EQ(grid.GetRotation(), c.rotation);
    }

    // A default grid has no size and reports -1 for both sides; a sized grid starts empty, so 3 x
    // 2 has 6 empty cells.
    EXPECT_EQ(ShapeGrid().GetWidth(), -1);
    EXPECT_EQ(ShapeGrid().GetHeight(), -1);
    EXPECT_EQ(ShapeGrid(3, 2).CountEmpty(), 6);
}

TEST(ShapeGridTest, SetRotationTakesTheShortTurnBothWaysRound)
{
    ShapeGrid oneByThree = Shape(ShapeType::Shape1x3);
    oneByThree.SetRotation(1);
    EXPECT_EQ(oneByThree.GetWidth(), 3);
    // Going from 1 to 3 is a half turn either way, and the 1x3 still lies flat.
    oneByThree.SetRotation(3); // a half turn from 1
    EXPECT_EQ(Text(oneByThree), "***");
    oneByThree.SetRotation(0); // 3 -> 0 is one turn clockwise
    EXPECT_EQ(Text(oneByThree), "*\n*\n*");

    // 3 -> 0 turns clockwise and 0 -> 3 counter-clockwise: both end at the
    // same cells as turning the unturned shape there directly.
    for (int shape = 0; shape < ShapeType::Count; ++shape)
        for (int from = 0; from < 4; ++from)
            for (int to = 0; to < 4; ++to)
            {
                ShapeGrid walked = Shape(shape);
                walked.SetRotation(from);
                walked.SetRotation(to);
                ShapeGrid direct = Shape(shape);
                direct.SetRotation(to);
                EXPECT_EQ(walked, direct) << ShapeTypeNames[shape] << " " << from << "->" << to;
            }
}

TEST(ShapeGridTest, FourQuarterTurnsAreTheIdentity)
{
    for (int shape = 0; shape < ShapeType::Count; ++shape)
    {
        const ShapeGrid original = Shape(shape);
        ShapeGrid clockwise = original;
        ShapeGrid counter = original;
        for (int i = 0; i < 4; ++i)
        {
            clockwise.Rotate90();
            counter.Rotate270();
        }
        ShapeGrid half = original;
        half.Rotate180();
        half.Rotate180();
        EXPECT_EQ(clockwise, original) << ShapeTypeNames[shape];
        EXPECT_EQ(counter, original) << ShapeTypeNames[shape];
        EXPECT_EQ(half, original) << ShapeTypeNames[shape];
    }
}

TEST(ShapeGridTest, CanPlaceAtChecksEdgesAndFilledCells)
{
    // A 4 x 3 target with its bottom-right cell (3, 2) filled, and a corner whose bottom-right
    // cell is empty.
    ShapeGrid target(4, 3);
    target.SetCell(3, 2, {true, ShapeColor::Green});
    const ShapeGrid corner("**\n*.", ShapeColor::Red);
    struct Case
    {
        int x, y;
        bool expected;
    };
    // At (2, 1) the corner's empty cell falls on (3, 2): only the shape's filled cells are
    // checked. Filling (2, 1) afterwards puts the corner's top-left cell on a filled cell, so it
    // no longer fits.
    const Case cases[] = {
        {0, 0, true},  {2, 0, true}, // touching the right edge exactly
        {3, 0, false}, {0, 1, true}, // bottom edge exactly
        {0, 2, false}, {-1, 0, false}, {0, -1, false},
        {2, 1, true}, // the empty cell lies on the filled target cell: colours and empties don't matter
    };
    for (const Case& c : cases)
        EXPECT_EQ(corner.CanPlaceAt(target, c.x, c.y), c.expected) << c.x << "," << c.y;
    target.SetCell(2, 1, {true, ShapeColor::Red});
    EXPECT_FALSE(corner.CanPlaceAt(target, 2, 1));
}

TEST(ShapeGridTest, FitsSomewhereInMatchesABruteForce)
{
    // The named cases first.
    ShapeGrid oneFree(3, 3);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x)
            oneFree.SetCell(x, y, {x != 2 || y != 2, 0});
    EXPECT_TRUE(Shape(ShapeType::Shape1x1).FitsSomewhereIn(oneFree));
    ShapeGrid centreRow(3, 3);
    for (int x = 0; x < 3; ++x)
        centreRow.SetCell(x, 1, {true, 0});
    EXPECT_FALSE(Shape(ShapeType::L).FitsSomewhereIn(centreRow));
    // A 0 x 0 grid has no room for any shape.
    EXPECT_FALSE(Shape(ShapeType::Shape1x1).FitsSomewhereIn(ShapeGrid(0, 0)));

    // Then random carts of the real sizes against every shape.
    std::mt19937 random(7);
    for (int round = 0; round < 300; ++round)
    {
        const int width = 2 + static_cast<int>(random() % 4);
        const int height = 2 + static_cast<int>(random() % 4);
        ShapeGrid cart(width, height);
        const unsigned fill = random() % 70;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                cart.SetCell(x, y, {random() % 100 < fill, ShapeColor::Blue});
        for (int shape = 0; shape < ShapeType::Count; ++shape)
        {
            ShapeGrid piece = Shape(shape);
            piece.SetRotation(static_cast<int>(random() % 4));
            // The piece gets a random turn, while the brute force tries all four turns, so
            // FitsSomewhereIn must try every turn too for the two to agree.
            ASSERT_EQ(piece.FitsSomewhereIn(cart), FitsByBruteForce(piece, cart))
                << ShapeTypeNames[shape] << " round " << round;
        }
    }
}

TEST(ShapeGridTest, StampThenEraseRestoresAndNeverWritesOutside)
{
    ShapeGrid cart(4, 4);
    cart.SetCell(0, 0, {true, ShapeColor::Yellow});
    const ShapeGrid before = cart;
    ShapeGrid t = Shape(ShapeType::T, ShapeColor::Purple);
    t.SetRotation(1);
    // The T turned once fits at (1, 1) beside the filled (0, 0); stamping adds its cells and
    // colours them, so (2, 2) turns purple.
    ASSERT_TRUE(t.CanPlaceAt(cart, 1, 1));
    t.StampInto(cart, 1, 1);
    EXPECT_EQ(cart.CountFilled(), 1 + t.CountFilled());
    EXPECT_EQ(cart.GetCell(2, 2).color, ShapeColor::Purple);
    t.EraseFrom(cart, 1, 1);
    // Erasing clears exactly what was stamped, and the yellow (0, 0) is left as it was.
    EXPECT_EQ(cart, before);

    // Half outside: only the cells inside are written or erased.
    const ShapeGrid square = Shape(ShapeType::Shape2x2, ShapeColor::Green);
    // At (3, 3) only the square's top-left cell falls inside the cart; at (-1, -1) only its
    // bottom-right one, on (0, 0).
    square.StampInto(cart, 3, 3);
    square.StampInto(cart, -1, -1);
    EXPECT_EQ(Text(cart), "*...\n....\n....\n...*");
    // Erasing the same two placements clears (3, 3) and also (0, 0), the cell that was yellow
    // before it was stamped over, which leaves the cart empty.
    square.EraseFrom(cart, 3, 3);
    square.EraseFrom(cart, -1, -1);
    EXPECT_EQ(cart.CountFilled(), 0);
}

TEST(ShapeGridTest, SingleColourWithWildMatchingAny)
{
    struct Case
    {
        std::vector<int> colours; // per cell of a 2 x 2 grid; -1 empty
        bool single;
        int colour;
    };
    const int W = ShapeColor::Wild, R = ShapeColor::Red, B = ShapeColor::Blue;
    // Wild cells take on the colour of the others, so W, R, R, W is red; a grid with no cells, or
    // only wild ones, counts as single with colour W; two real colours, with or without wilds, is
    // not single.
    const Case cases[] = {
        {{-1, R, R, R}, true, R}, {{W, R, R, W}, true, R},   {{-1, -1, -1, -1}, true, W},
        {{W, W, -1, W}, true, W}, {{R, W, B, -1}, false, 0}, {{W, B, R, R}, false, 0},
    };
    for (const Case& c : cases)
    {
        ShapeGrid grid(2, 2);
        for (int i = 0; i < 4; ++i)
            if (c.colours[static_cast<std::size_t>(i)] >= 0)
                grid.SetCell(i % 2, i / 2, {true, c.colours[static_cast<std::size_t>(i)]});
        // -7 is only a marker: the colour is checked only when the grid is single.
        int colour = -7;
        EXPECT_EQ(grid.IsSingleColour(colour), c.single);
        EXPECT_EQ(grid.IsSingleColour(), c.single);
        if (c.single)
        {
            EXPECT_EQ(colour, c.colour);
        }
    }
}
