/*
 * Tests the tiling of a line with copies of an image: ForEachTilePiece cuts a line into pieces no
 * longer than the image, starting at an offset into the image, and DrawTiledHorizontal and
 * DrawTiledVertical draw those pieces on a canvas. Pieces collects what ForEachTilePiece reports
 * so that whole runs can be compared. The drawing tests record the draws on a RecordingCanvas and
 * check each draw's place, source rectangle, flags and clip rectangle.
 */
#include "Foundation/TiledDrawing.h"

#include "Engine/Graphics/CanvasFakes.h"
#include "Graphics/DrawParams.h"
#include "Graphics/Image.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

using namespace Quillbeck;
using Brantle::Rect;
using Brantle::Graphics::DrawParams;
using Brantle::Graphics::Image;
using Brantle::Graphics::Testing::RecordingCanvas;

namespace
{
// Gathers the pieces in the order they are reported, so a case fails on a wrong order as well as
// on a wrong piece.
std::vector<TilePiece> Pieces(int imageLength, float length, int offset)
{
    std::vector<TilePiece> pieces;
    ForEachTilePiece(imageLength, length, offset, [&](const TilePiece& piece) { pieces.push_back(piece); });
    return pieces;
}

} // namespace

namespace Quillbeck
{
// For readable failures.
std::ostream& operator<<(std::ostream& out, const TilePiece& piece)
{
    return out << "{" << piece.position << ", " << piece.sourceStart << ", " << piece.length << ", "
               << (piece.whole ? "whole" : "part") << "}";
}
} // namespace Quillbeck

TEST(TiledDrawingTest, PiecesStartAtTheOffsetAndEndWithWhatFits)
{
    struct Case
    {
        int imageLength;
        float length;
        int offset;
        std::vector<TilePiece> expected;
    };
    // The offset is taken modulo the image length. For {10, 25, 13}, 13 becomes 3, so the first
    // piece starts at column 3 and runs 7, a whole tile follows at 7, and the 8 left over end at
    // 17. An offset of -3 wraps to 7. Only whole pixels are covered, so 25.9 ends after 25, and an
    // offset of 10 acts as 0. A line or image with no length, or a length that is infinite or NaN,
    // gives no pieces.
    const std::vector<Case> cases = {
        {10, 25.0f, 13, {{0, 3, 7, false}, {7, 0, 10, true}, {17, 0, 8, false}}},
        {10, 25.0f, -3, {{0, 7, 3, false}, {3, 0, 10, true}, {13, 0, 10, true}, {23, 0, 2, false}}},
        {10, 25.9f, 0, {{0, 0, 10, true}, {10, 0, 10, true}, {20, 0, 5, false}}},
        {10, 20.0f, 10, {{0, 0, 10, true}, {10, 0, 10, true}}},
        {10, 4.5f, 3, {{0, 3, 4, false}}},
        {10, 0.0f, 3, {}},
        {10, -8.0f, 0, {}},
        {10, -8.0f, 4, {}},
        {0, 25.0f, 3, {}},
        {10, std::numeric_limits<float>::infinity(), 0, {}},
        {10, std::numeric_limits<float>::quiet_NaN(), 0, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Pieces(c.imageLength, c.length, c.offset), c.expected)
            << c.imageLength << " over " << c.length << " from " << c.offset;
}

// Past 2^24 a float no longer changes by 1 when 1 is taken away; counting the
// whole tiles up front keeps such a line finite and complete.
TEST(TiledDrawingTest, LongLinesEnd)
{
    // With a 1-pixel image, each pixel is one whole piece. The sum is kept in a double, which
    // holds 2^25 exactly.
    const float length = 33554432.0f; // 2^25
    long long count = 0;
    double covered = 0.0;
    ForEachTilePiece(1, length, 0,
                     [&](const TilePiece& piece)
                     {
                         ++count;
                         covered += piece.length;
                     });
    EXPECT_EQ(count, 33554432LL);
    EXPECT_EQ(covered, 33554432.0);
}

TEST(TiledDrawingTest, DrawsPiecesThroughSourceRectanglesAlongEitherAxis)
{
    RecordingCanvas canvas(Brantle::Graphics::Testing::Quads);
    Image image("tile", 10, 4);
    DrawParams params;
    params.clipRect = Rect<int>(1, 2, 300, 400);

    // The pieces at 0, 7 and 17 are moved by x = 5.5, so they are drawn at 5.5, 12.5 and 22.5.
    // Each part piece is drawn through a source rectangle with the image's full height of 4. The
    // whole piece is drawn without one, and a return of 0 means the line was drawn.
    EXPECT_EQ(DrawTiledHorizontal(&image, 5.5f, 7.0f, 25.0f, 13, params, &canvas), 0);
    ASSERT_EQ(canvas.calls.size(), 3u);
    EXPECT_EQ(canvas.calls[0].x, 5.5f);
    EXPECT_EQ(canvas.calls[0].y, 7.0f);
    EXPECT_EQ(canvas.calls[0].params.sourceRect, Rect<int>(3, 0, 7, 4));
    EXPECT_TRUE(canvas.calls[0].params.flags & DrawParams::UseSourceRect);
    EXPECT_EQ(canvas.calls[1].x, 12.5f);
    EXPECT_FALSE(canvas.calls[1].params.flags & DrawParams::UseSourceRect);
    EXPECT_EQ(canvas.calls[2].x, 22.5f);
    EXPECT_EQ(canvas.calls[2].params.sourceRect, Rect<int>(0, 0, 8, 4));
    for (const auto& call : canvas.calls)
        EXPECT_EQ(call.params.clipRect, params.clipRect);

    canvas.calls.clear();
    // With no offset given, the image's height of 4 is the tile. A whole tile is drawn at y = 1,
    // and the 2 rows left over are drawn at y = 5.
    EXPECT_EQ(DrawTiledVertical(&image, 3.0f, 1.0f, 6.0f, params, &canvas), 0);
    ASSERT_EQ(canvas.calls.size(), 2u);
    EXPECT_EQ(canvas.calls[0].y, 1.0f);
    EXPECT_FALSE(canvas.calls[0].params.flags & DrawParams::UseSourceRect);
    EXPECT_EQ(canvas.calls[1].x, 3.0f);
    EXPECT_EQ(canvas.calls[1].y, 5.0f);
    EXPECT_EQ(canvas.calls[1].params.sourceRect, Rect<int>(0, 0, 10, 2));
}

TEST(TiledDrawingTest, NothingToTileDrawsNothing)
{
    RecordingCanvas canvas(Brantle::Graphics::Testing::Quads);
    const DrawParams params;
    Image empty("empty", 0, 4);
    Image flat("flat", 4, 0);
    // A missing image, an image with no width drawn across, or one with no height drawn down,
    // returns 1 and draws nothing.
    EXPECT_EQ(DrawTiledHorizontal(nullptr, 0, 0, 100, params, &canvas), 1);
    EXPECT_EQ(DrawTiledHorizontal(&empty, 0, 0, 100, 3, params, &canvas), 1);
    EXPECT_EQ(DrawTiledVertical(&flat, 0, 0, 100, 3, params, &canvas), 1);
    EXPECT_TRUE(canvas.calls.empty());
}
