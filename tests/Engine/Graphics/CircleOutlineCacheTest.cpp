/*
 * Tests the circle outline cache and the rasterizer that draws from it. The cache keeps one point
 * table per radius, rounded to half pixels, in an index that grows only when a radius falls past
 * its end. Float tables hold exact points on a quarter arc from (r, 0) to (0, r). Integer tables
 * truncate those points and drop consecutive repeats. RasterizeCircle and RasterizeEllipse mirror
 * a table into four quadrants, as outline points or filled spans, and clip to inclusive limits.
 */
#include "Graphics/CircleOutlineCache.h"

#include "Graphics/CircleRasterizer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

using namespace Brantle;
using namespace Brantle::Graphics;

TEST(CircleOutlineCacheTest, RadiiRoundToHalfPixels)
{
    CircleOutlineCache<int> cache;
    // The slot is twice the radius, rounded: 0.2 gives slot 0, whose table is empty; 0.3 and 0.5
    // both give slot 1.
    EXPECT_TRUE(cache.GetOutline(0.2f).empty());
    EXPECT_EQ(&cache.GetOutline(0.3f), &cache.GetOutline(0.5f));
    // 2.25 doubles to 4.5, which rounds up to slot 5, the same slot as 2.5; 2.2 doubles to 4.4 and
    // stays in slot 4.
    EXPECT_EQ(&cache.GetOutline(2.25f), &cache.GetOutline(2.5f)); // halves round upwards
    EXPECT_NE(&cache.GetOutline(2.2f), &cache.GetOutline(2.5f));
    // The index grew once, at slot 1, to 1 + 256 = 257; slots up to 5 already fit.
    EXPECT_EQ(cache.GetIndexSize(), 257u); // slot 1 and 256 more
    cache.GetOutline(100.0f);              // slot 200 fits
    EXPECT_EQ(cache.GetIndexSize(), 257u);
    cache.GetOutline(200.0f);
    // Radius 200 is slot 400, past 257, so the index grows to 400 + 256 = 656.
    EXPECT_EQ(cache.GetIndexSize(), 656u);

    CircleOutlineCache<float> fresh;
    fresh.GetOutline(100.0f);
    // A fresh cache asked first for slot 200 grows to 200 + 256 = 456.
    EXPECT_EQ(fresh.GetIndexSize(), 456u);
    // Negative, NaN and huge radii each return an empty table without growing the index, which
    // stays at 656.
    for (float bad : {-3.0f, std::numeric_limits<float>::quiet_NaN(), 1e9f})
        EXPECT_TRUE(cache.GetOutline(bad).empty()) << bad;
    EXPECT_EQ(cache.GetIndexSize(), 656u);
}

TEST(CircleOutlineCacheTest, FloatTableForRadiusTen)
{
    const auto& table = GetFloatCircleOutlines().GetOutline(10.0f);
    // 5 pi is the quarter arc length at radius 10; 16 steps give 17 points, both axis ends
    // included.
    ASSERT_EQ(table.size(), 17u); // n = ceil(5 pi) = 16
    EXPECT_FLOAT_EQ(table.front().x, 10.0f);
    EXPECT_FLOAT_EQ(table.front().y, 0.0f);
    // cos(pi / 2) * 10 is not exactly zero in float, so x is only near zero.
    EXPECT_NEAR(table.back().x, 0.0f, 1e-5f);
    EXPECT_FLOAT_EQ(table.back().y, 10.0f);
    for (const auto& p : table)
        EXPECT_NEAR(std::hypot(p.x, p.y), 10.0f, 1e-4f);
}

TEST(CircleOutlineCacheTest, IntegerTablesTruncateAndSkipRepeats)
{
    auto& cache = GetIntegerCircleOutlines();
    // The first step past (2, 0) already has x just below 2, which truncates to 1. Points that
    // truncate to the same pixel as the one before collapse into a single point.
    const std::vector<Vector2<int>> two = {{2, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 2}};
    EXPECT_EQ(cache.GetOutline(2.0f), two);
    const std::vector<Vector2<int>> one = {{1, 0}, {0, 0}, {0, 1}};
    EXPECT_EQ(cache.GetOutline(1.0f), one);
    // Radius 1 keeps (0, 0) between its ends, but a table that would hold only the centre is
    // empty.
    EXPECT_TRUE(cache.GetOutline(0.5f).empty()); // every point truncates to the centre
    // Every half-pixel radius from 1 to 39.5 is checked. At r = 2.5 the ends must be (2, 0) and
    // (0, 2).
    for (float r = 1.0f; r < 40.0f; r += 0.5f)
    {
        const auto& table = cache.GetOutline(r);
        for (std::size_t i = 1; i < table.size(); ++i)
            EXPECT_NE(table[i], table[i - 1]) << r;
        EXPECT_EQ(table.front(), Vector2<int>(static_cast<int>(r), 0));
        EXPECT_EQ(table.back(), Vector2<int>(0, static_cast<int>(r)));
    }
}

namespace
{
// Runs a draw function on a zeroed buffer and returns its rows as text. '.' is an untouched pixel,
// '#' is exactly the test colour 0x80FF0000, and '?' is any other written value.
std::vector<std::string> Draw(int width, int height, const PixelLimits& limits, bool filled,
                              void (*draw)(const BlitTarget&, const PixelLimits&, bool))
{
    // The size is widened before multiplying, so the product cannot overflow int.
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * height, 0);
    draw(BlitTarget{pixels.data(), width, height}, limits, filled);
    std::vector<std::string> rows;
    for (int y = 0; y < height; ++y)
    {
        std::string row;
        for (int x = 0; x < width; ++x)
            row += pixels[y * width + x] == 0 ? '.' : pixels[y * width + x] == 0x80FF0000 ? '#' : '?';
        rows.push_back(row);
    }
    return rows;
}

void CircleOfTwo(const BlitTarget& target, const PixelLimits& limits, bool filled)
{
    // Radius 2 centred on (3, 3) fits the 7 x 7 buffer with a one-pixel margin.
    RasterizeCircle(target, limits, 3, 3, 2.0f, 0x80FF0000, filled);
}
} // namespace

TEST(CircleRasterizerTest, CirclesFromTheTable)
{
    // The limits are inclusive, so 0..6 covers all seven columns and rows.
    const PixelLimits all{0, 0, 6, 6};
    // The centre row comes from (2, 0) and (1, 0), mirrored to x 1, 2, 4 and 5. The radius-2 table
    // has no (0, 0), so the centre stays empty.
    EXPECT_EQ(Draw(7, 7, all, false, CircleOfTwo), (std::vector<std::string>{".......", //
                                                                             "...#...", //
                                                                             "..###..", //
                                                                             ".##.##.", //
                                                                             "..###..", //
                                                                             "...#...", //
                                                                             "......."}));
    // Filled, each row becomes one span between its mirrored points, so the centre row runs from x
    // 1 to 5 through (3, 3).
    EXPECT_EQ(Draw(7, 7, all, true, CircleOfTwo), (std::vector<std::string>{".......", //
                                                                            "...#...", //
                                                                            "..###..", //
                                                                            ".#####.", //
                                                                            "..###..", //
                                                                            "...#...", //
                                                                            "......."}));
    // Limits are inclusive and cut spans and points alike.
    EXPECT_EQ(Draw(7, 7, PixelLimits{3, 2, 4, 6}, true, CircleOfTwo), (std::vector<std::string>{".......", //
                                                                                                ".......", //
                                                                                                "...##..", //
                                                                                                "...##..", //
                                                                                                "...##..", //
                                                                                                "...#...", //
                                                                                                "......."}));
    // Limits beyond the target never write outside it.
    EXPECT_EQ(Draw(3, 3, PixelLimits{-100, -100, 100, 100}, true, CircleOfTwo),
              (std::vector<std::string>{"...", "...", "..#"}));
}

TEST(CircleRasterizerTest, EllipsesSquashTheWiderAxis)
{
    // Width 8 and height 4 give semi-axes 4 and 2 around (4, 2), so the ends land on columns 0 and
    // 8 of row 2 and on rows 0 and 4 of column 4.
    const auto wide = [](const BlitTarget& target, const PixelLimits& limits, bool filled)
    { RasterizeEllipse(target, limits, 4, 2, 8.0f, 4.0f, 0x80FF0000, filled); };
    const auto rows = Draw(9, 5, PixelLimits{0, 0, 8, 4}, false, wide);
    // The table for radius 4 with y halved; the extremes are the axis ends.
    EXPECT_EQ(rows[2][0], '#');
    EXPECT_EQ(rows[2][8], '#');
    EXPECT_EQ(rows[0][4], '#');
    EXPECT_EQ(rows[4][4], '#');
    // Each row reads the same backwards, so the left and right quadrants mirror exactly.
    for (int y = 0; y < 5; ++y)
        EXPECT_EQ(rows[y], std::string(rows[y].rbegin(), rows[y].rend())) << y;
    EXPECT_EQ(rows[0], std::string(rows[4]));

    const auto tall = [](const BlitTarget& target, const PixelLimits& limits, bool filled)
    { RasterizeEllipse(target, limits, 2, 4, 4.0f, 8.0f, 0x80FF0000, filled); };
    const auto filled = Draw(5, 9, PixelLimits{0, 0, 4, 8}, true, tall);
    EXPECT_EQ(filled[4], "#####");
    EXPECT_EQ(filled[0], "..#..");
    EXPECT_EQ(filled[8], "..#..");
}
