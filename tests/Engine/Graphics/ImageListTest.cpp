// Image lists, film strips, the slice helpers, their alpha look-ups and list
// animations, drawn on a canvas that records every call.
#include "Graphics/ImageList.h"
#include "Graphics/FilmStrip.h"
#include "Graphics/ImageListAnimation.h"
#include "Graphics/ImageListDrawing.h"

#include "Engine/Graphics/CanvasFakes.h"
#include "Engine/Graphics/ImageTestHelpers.h"
#include "Graphics/DrawParams.h"
#include "Graphics/Image.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

using namespace Brantle;
using namespace Brantle::Graphics;
using namespace Brantle::Graphics::Testing;

namespace
{
// An image whose pixel (x, y) has alpha x and the tag in its colour.
std::unique_ptr<Image> Tagged(int width, int height, std::uint32_t tag)
{
    // Pixel (x, y) gets x in its alpha byte, so an alpha look-up returns the column. The tag fills
    // the low bits, so each image is told apart by its colour.
    std::vector<std::uint32_t> pixels;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            pixels.push_back(static_cast<std::uint32_t>(x) << 24 | tag);
    return MakeImage(width, height, pixels);
}

std::unique_ptr<ImageList> ListOf(const std::vector<std::pair<int, int>>& sizes)
{
    auto list = std::make_unique<ImageList>();
    for (std::size_t i = 0; i < sizes.size(); ++i)
        list->AddImage(Tagged(sizes[i].first, sizes[i].second, static_cast<std::uint32_t>(i)));
    return list;
}

// The list item a recorded draw call came from.
int ItemOf(const ImageList& list, const CanvasCall& call)
{
    // Matches the recorded image pointer against each item and returns -1 when none is found.
    for (int i = 0; i < list.GetCount(); ++i)
        if (list.GetImageAt(i) == call.image)
            return i;
    return -1;
}

TEST(ImageListTest, OwnedAndSharedImagesAndQueriesOutsideTheList)
{
    auto shared = Tagged(3, 2, 0x77);
    {
        ImageList list;
        list.AddImage(Tagged(4, 5, 0x11));
        list.AddSharedImage(shared.get());
        // A null image still takes a slot, index 2, but HasImageAt reports it as empty.
        list.AddImage(nullptr);
        EXPECT_EQ(list.GetCount(), 3);
        EXPECT_EQ(list.GetWidth(0), 4);
        EXPECT_EQ(list.GetHeight(1), 2);
        EXPECT_EQ(list.GetAlpha(0, 3, 0), 3);
        // Item 1 at x = 2 has alpha 2 and tag 0x77, which gives 0x02000077.
        EXPECT_EQ(list.GetPixel(1, 2, 1), 0x02000077u);
        for (int i : {-1, 2, 3})
        {
            EXPECT_FALSE(list.HasImageAt(i)) << i;
            EXPECT_EQ(list.GetWidth(i), 0);
            EXPECT_EQ(list.GetAlpha(i, 0, 0), 0);
            // Draw returns 1 when no image is there, even with a null canvas, and 0 once a call is
            // made.
            EXPECT_EQ(list.Draw(i, 0, 0, DrawParams(), nullptr), 1);
        }
        RecordingCanvas canvas(Quads);
        EXPECT_EQ(list.Draw(1, 5, 6, DrawParams(), &canvas), 0);
        ASSERT_EQ(canvas.calls.size(), 1u);
        EXPECT_EQ(canvas.calls[0].image, shared.get());
        EXPECT_EQ(canvas.calls[0].x, 5);
    } // the list deletes its own image only; the sanitizer would see a double free
    EXPECT_EQ(shared->GetWidth(), 3);
}

TEST(FilmStripTest, FramesOfTheGridAndTheirMirror)
{
    FilmStrip strip(Tagged(100, 40, 0x55), 4, 2);
    // A 100 x 40 image split into 4 columns and 2 rows gives 8 frames of 25 x 20. Frame 5 is
    // column 1, row 1.
    EXPECT_EQ(strip.GetCount(), 8);
    EXPECT_EQ(strip.GetWidth(3), 25);
    EXPECT_EQ(strip.GetHeight(3), 20);
    EXPECT_EQ(strip.GetFrameRect(5), Rect<int>(25, 20, 25, 20));
    // Frame 5 starts at image column 25, so its column 2 has alpha 27.
    EXPECT_EQ(strip.GetAlpha(5, 2, 3), 27);  // the image's column 25 + 2
    EXPECT_EQ(strip.GetAlpha(5, 200, 0), 0); // outside the image
    strip.SetFlipH(true);
    // Flipping mirrors the column index: frame 5's column 1 becomes 3 - 1 = 2, at x = 50.
    EXPECT_EQ(strip.GetFrameRect(5), Rect<int>(50, 20, 25, 20));

    RecordingCanvas canvas(Quads);
    DrawParams params;
    params.SetSourceRect(Rect<int>(1, 1, 1, 1)); // replaced by the frame
    EXPECT_EQ(strip.Draw(0, 7, 8, params, &canvas), 0);
    ASSERT_EQ(canvas.calls.size(), 1u);
    // Frame 0 flipped becomes column 3, at x = 75, and the frame replaces the caller's source
    // rectangle.
    EXPECT_EQ(canvas.calls[0].params.sourceRect, Rect<int>(75, 0, 25, 20));
    EXPECT_TRUE(canvas.calls[0].params.flags & DrawParams::UseSourceRect);
}

TEST(FilmStripTest, ColumnsAndRowsStayWithinOneAndTheImageSize)
{
    const struct
    {
        int cols, rows, expectedCols, expectedRows;
    } cases[] = {{0, 0, 1, 1},
                 {-5, -1, 1, 1},
                 {500, 3, 10, 3},
                 {10, 7, 10, 6},
                 {std::numeric_limits<int>::max(), 2, 10, 2}};
    for (const auto& item : cases)
    {
        FilmStrip strip(Tagged(10, 6, 1), item.cols, item.rows);
        EXPECT_EQ(strip.GetCols(), item.expectedCols) << item.cols;
        EXPECT_EQ(strip.GetRows(), item.expectedRows) << item.rows;
        EXPECT_GE(strip.GetWidth(0), 1);
        EXPECT_GE(strip.GetHeight(0), 1);
    }
    // A null image still reports one frame, of width 0. Drawing it returns 1 and records nothing.
    FilmStrip empty(nullptr, 0, -2);
    EXPECT_EQ(empty.GetCount(), 1);
    EXPECT_EQ(empty.GetWidth(0), 0);
    EXPECT_EQ(empty.GetPixel(0, 0, 0), 0u);
    RecordingCanvas canvas(Quads);
    EXPECT_EQ(empty.Draw(0, 0, 0, DrawParams(), &canvas), 1);
    EXPECT_TRUE(canvas.calls.empty());
}

TEST(SliceTest, HorizontalThreeSliceTilesTheMiddleAndCutsTheLastTile)
{
    auto list = ListOf({{10, 6}, {8, 6}, {12, 6}});
    RecordingCanvas canvas(Quads);
    // The caps are 10 and 12 wide, so the right cap sits at 50 - 12 = 38. Middle tiles 8 wide
    // start at 10, 18, 26 and 34. The last would end at 42, past 38, so it is cut to 4.
    EXPECT_EQ(DrawHorizontalThreeSlice(list.get(), 0, 3, 50, DrawParams(), &canvas), 0);
    struct Expected
    {
        int item;
        float x;
        int cutWidth; // 0: drawn whole
    };
    // The calls come in the order left cap, right cap, then the middle tiles from left to right.
    const std::vector<Expected> expected = {{0, 0, 0},  {2, 38, 0}, {1, 10, 0},
                                            {1, 18, 0}, {1, 26, 0}, {1, 34, 4}};
    ASSERT_EQ(canvas.calls.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
    {
        SCOPED_TRACE(i);
        EXPECT_EQ(ItemOf(*list, canvas.calls[i]), expected[i].item);
        EXPECT_EQ(canvas.calls[i].x, expected[i].x);
        EXPECT_EQ(canvas.calls[i].y, 3);
        const bool cut = (canvas.calls[i].params.flags & DrawParams::UseSourceRect) != 0;
        EXPECT_EQ(cut, expected[i].cutWidth != 0);
        if (cut)
        {
            EXPECT_EQ(canvas.calls[i].params.sourceRect, Rect<int>(0, 0, expected[i].cutWidth, 6));
        }
    }

    // Narrower than the caps: no middle, the right cap overlaps the left.
    canvas.calls.clear();
    // With a width of 20 the right cap starts at 8, inside the left cap's 10 columns, and no
    // middle tile fits.
    DrawHorizontalThreeSlice(list.get(), 0, 0, 20, DrawParams(), &canvas);
    ASSERT_EQ(canvas.calls.size(), 2u);
    EXPECT_EQ(canvas.calls[1].x, 8);
}

TEST(SliceTest, VerticalThreeSliceTilesDownwards)
{
    auto list = ListOf({{6, 5}, {6, 4}, {6, 7}});
    RecordingCanvas canvas(Quads);
    // The heights are 5, 4 and 7. The bottom goes to 22 - 7 = 15. Middle tiles start at 5, 9 and
    // 13, and the one at 13 would reach 17, so it keeps 2 rows.
    EXPECT_EQ(DrawVerticalThreeSlice(list.get(), 2, 0, 22, DrawParams(), &canvas), 0);
    // Top at 0, bottom at 15, middle at 5, 9 and 13 (cut to 2 rows).
    ASSERT_EQ(canvas.calls.size(), 5u);
    const float ys[] = {0, 15, 5, 9, 13};
    for (int i = 0; i < 5; ++i)
    {
        EXPECT_EQ(canvas.calls[i].y, ys[i]) << i;
        EXPECT_EQ(canvas.calls[i].x, 2);
    }
    EXPECT_EQ(canvas.calls[4].params.sourceRect, Rect<int>(0, 0, 6, 2));
}

TEST(SliceTest, NineSliceRowsAndTheClippedLastRow)
{
    // Rows 5, 4 and 6 high; caps 3 wide, middles 2 wide.
    auto list = ListOf({{3, 5}, {2, 5}, {3, 5}, {3, 4}, {2, 4}, {3, 4}, {3, 6}, {2, 6}, {3, 6}});
    RecordingCanvas canvas(Quads);
    DrawParams params;
    // The clip rectangle is wide enough that rows drawn whole keep it unchanged, while the clipped
    // row shows the intersection.
    params.SetClipRect(-100, -100, 1000, 1000);
    EXPECT_EQ(DrawNineSlice(list.get(), 1, 2, 10, 20, params, &canvas), 0);
    // Middle rows at y = 7 and 11 whole, at 15 cut to 1 row by its own clip rectangle.
    std::vector<float> middleRows;
    for (const CanvasCall& call : canvas.calls)
    {
        const int item = ItemOf(*list, call);
        if (item == 0)
        {
            EXPECT_EQ(call.y, 2);
        }
        if (item == 6)
        {
            EXPECT_EQ(call.y, 16); // 2 + 20 - 6
        }
        if (item == 3)
        {
            middleRows.push_back(call.y);
            // The middle row at 15 would reach 19, past the bottom row at 16. Its clip is (1, 15,
            // 10, 1): the slice's x and width, with 1 row.
            const Rect<int> clip = call.y == 15 ? Rect<int>(1, 15, 10, 1) : Rect<int>(-100, -100, 1000, 1000);
            EXPECT_EQ(call.params.clipRect, clip) << call.y;
        }
    }
    EXPECT_EQ(middleRows, (std::vector<float>{7, 11, 15}));
}

TEST(SliceTest, TooFewItemsOrNoList)
{
    auto five = ListOf({{1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 1}});
    auto eight = ListOf(std::vector<std::pair<int, int>>(8, {1, 1}));
    RecordingCanvas canvas(Quads);
    const DrawParams params;
    // Five items cannot start a three-slice at 3 or at -1, and eight items cannot make a
    // nine-slice. In each case the result is -1 and nothing is drawn. The INT_MAX start must not
    // overflow into a valid index.
    EXPECT_EQ(DrawHorizontalThreeSliceAt(five.get(), 3, 0, 0, 10, params, &canvas), -1);
    EXPECT_EQ(DrawHorizontalThreeSliceAt(five.get(), -1, 0, 0, 10, params, &canvas), -1);
    EXPECT_EQ(DrawVerticalThreeSliceAt(five.get(), 3, 0, 0, 10, params, &canvas), -1);
    EXPECT_EQ(DrawNineSliceAt(eight.get(), 0, 0, 0, 10, 10, params, &canvas), -1);
    EXPECT_EQ(DrawNineSliceAt(eight.get(), std::numeric_limits<int>::max(), 0, 0, 10, 10, params, &canvas),
              -1);
    EXPECT_TRUE(canvas.calls.empty());
    // A null list returns 1, and an alpha query on a bad start returns 0.
    EXPECT_EQ(DrawHorizontalThreeSlice(nullptr, 0, 0, 10, params, &canvas), 1);
    EXPECT_EQ(DrawNineSlice(nullptr, 0, 0, 10, 10, params, &canvas), 1);
    EXPECT_EQ(DrawImageListItem(nullptr, 0, 0, 0, params, &canvas), 1);
    EXPECT_EQ(GetHorizontalThreeSliceAlpha(five.get(), 3, 0, 0, 10), 0);
    EXPECT_EQ(GetNineSliceAlpha(eight.get(), 0, 0, 0, 10, 10), 0);
}

TEST(SliceTest, EmptyMiddlesAndEndlessSizesDrawOnlyTheCaps)
{
    auto list = ListOf({{4, 3}, {0, 0}, {4, 3}});
    RecordingCanvas canvas(Quads);
    // A middle 0 wide must not loop forever, whether the width is finite, infinite or 1e30.
    for (float width : {30.0f, std::numeric_limits<float>::infinity(), 1e30f})
    {
        canvas.calls.clear();
        EXPECT_EQ(DrawHorizontalThreeSlice(list.get(), 0, 0, width, DrawParams(), &canvas), 0);
        EXPECT_EQ(canvas.calls.size(), 2u) << width;
    }
    // A middle of one pixel on an enormous width ends instead of spinning.
    auto thin = ListOf({{4, 3}, {1, 3}, {4, 3}});
    canvas.calls.clear();
    DrawHorizontalThreeSlice(thin.get(), 0, 0, 1e30f, DrawParams(), &canvas);
    EXPECT_EQ(canvas.calls.size(), 2u);
}

TEST(SliceTest, FilmStripTilesAreDrawnWhole)
{
    // The 30 x 5 image splits into frames 10 wide. At width 35 the right cap sits at 25, and the
    // middle tiles start at 10 and 20.
    FilmStrip strip(Tagged(30, 5, 1), 3, 1); // three 10-wide frames
    RecordingCanvas canvas(Quads);
    DrawHorizontalThreeSlice(&strip, 0, 0, 35, DrawParams(), &canvas);
    // The caps, a whole tile and the last tile, whose cut the strip replaces by its frame.
    ASSERT_EQ(canvas.calls.size(), 4u);
    EXPECT_EQ(canvas.calls[3].x, 20);
    EXPECT_EQ(canvas.calls[3].params.sourceRect, Rect<int>(10, 0, 10, 5));
}

TEST(SliceTest, AlphaLookUps)
{
    auto list = ListOf({{10, 6}, {8, 6}, {12, 6}});
    // Alpha of (x, y) is x in every item.
    EXPECT_EQ(GetHorizontalThreeSliceAlpha(list.get(), 0, 3, 2, 50), 3);
    // The right cap starts at 50 - 12 = 38, so x = 38 is its column 0 and x = 49 is its column 11.
    EXPECT_EQ(GetHorizontalThreeSliceAlpha(list.get(), 0, 38, 2, 50), 0);  // right cap, column 0
    EXPECT_EQ(GetHorizontalThreeSliceAlpha(list.get(), 0, 49, 2, 50), 11); // right cap, column 11
    // Middle columns repeat every 8 from x = 10, so x = 37 maps to (37 - 10) mod 8 = 3.
    EXPECT_EQ(GetHorizontalThreeSliceAlpha(list.get(), 0, 37, 2, 50), 3);  // middle, (37 - 10) mod 8
    // Points at or beyond the width or height, and negative points, give 0.
    for (const auto& [px, py] : std::vector<std::pair<int, int>>{{50, 0}, {-1, 0}, {5, 6}, {5, -1}})
        EXPECT_EQ(GetHorizontalThreeSliceAlpha(list.get(), 0, px, py, 50), 0) << px << "," << py;

    // Nine-slice: top row 5 high, middle 4, bottom 6 (widths give alpha x).
    auto nine = ListOf({{3, 5}, {2, 5}, {3, 5}, {3, 4}, {2, 4}, {3, 4}, {3, 6}, {2, 6}, {3, 6}});
    EXPECT_EQ(GetNineSliceAlpha(nine.get(), 0, 1, 1, 10, 20), 1);
    // The right caps start at 10 - 3 = 7, so x = 8 is column 1. y = 12 lies in the repeated middle
    // row.
    EXPECT_EQ(GetNineSliceAlpha(nine.get(), 0, 8, 12, 10, 20), 1); // middle row, right cap column 1
    EXPECT_EQ(GetNineSliceAlpha(nine.get(), 0, 9, 19, 10, 20), 2);
    // y = 20 equals the height and so lies outside.
    EXPECT_EQ(GetNineSliceAlpha(nine.get(), 0, 9, 20, 10, 20), 0);

    // An empty middle row answers 0 instead of dividing by zero.
    auto hollow = ListOf({{3, 5}, {2, 5}, {3, 5}, {3, 0}, {2, 0}, {3, 0}, {3, 6}, {2, 6}, {3, 6}});
    EXPECT_EQ(GetNineSliceAlpha(hollow.get(), 0, 1, 8, 10, 20), 0);
    // The bottom row starts at 20 - 6 = 14, so y = 16 is in it, at column 1.
    EXPECT_EQ(GetNineSliceAlpha(hollow.get(), 0, 1, 16, 10, 20), 1);
}

TEST(ImageListAnimationTest, FramesOverTime)
{
    auto list = ListOf(std::vector<std::pair<int, int>>(4, {1, 1}));
    struct Case
    {
        int flags;
        std::vector<int> frames; // at t = 0, 1, 2 ... at one frame per second
    };
    const Case cases[] = {
        {ImageListAnimation::Loop, {0, 1, 2, 3, 0, 1, 2, 3, 0}},
        {ImageListAnimation::Loop | ImageListAnimation::PingPong, {0, 1, 2, 3, 3, 2, 1, 0, 0, 1}},
        {0, {0, 1, 2, 3, 3, 3, 3}},
        {ImageListAnimation::PingPong, {0, 1, 2, 3, 3, 2, 1, 0, 0, 0, 0}},
    };
    for (const Case& item : cases)
    {
        ImageListAnimation animation{list.get(), item.flags, 1.0f};
        for (std::size_t t = 0; t < item.frames.size(); ++t)
            EXPECT_EQ(animation.GetFrame(static_cast<float>(t) + 0.5f), item.frames[t])
                << item.flags << " t=" << t;
    }
    ImageListAnimation backwards{list.get(), ImageListAnimation::Loop, 2.0f};
    // At 2 frames per second, -0.5 s is frame -1, which wraps to 3, and -1.0 s is frame -2, which
    // wraps to 2.
    EXPECT_EQ(backwards.GetFrame(-0.5f), 3);
    EXPECT_EQ(backwards.GetFrame(-1.0f), 2);
    // A NaN time and a huge time both give frame 0 instead of an undefined index.
    EXPECT_EQ(backwards.GetFrame(std::numeric_limits<float>::quiet_NaN()), 0);
    EXPECT_EQ(backwards.GetFrame(1e30f), 0);
    // The frame count is the float product: 0.7 s at 10 frames per second is
    // frame 7 (of 8), though 0.7f lies just below 0.7.
    auto eight = ListOf(std::vector<std::pair<int, int>>(8, {1, 1}));
    EXPECT_EQ((ImageListAnimation{eight.get(), ImageListAnimation::Loop, 10.0f}).GetFrame(0.7f), 7);

    ImageList empty;
    // An empty list or a null list gives frame 0.
    EXPECT_EQ((ImageListAnimation{&empty, ImageListAnimation::Loop, 10.0f}).GetFrame(3.0f), 0);
    EXPECT_EQ((ImageListAnimation{nullptr, ImageListAnimation::Loop, 10.0f}).GetFrame(3.0f), 0);

    RecordingCanvas canvas(Quads);
    ImageListAnimation animation{list.get(), ImageListAnimation::Loop, 1.0f};
    // At 2.5 s and 1 frame per second the drawn item is 2. A null animation, or one without a
    // list, returns 1.
    EXPECT_EQ(DrawImageListAnimation(&animation, 2.5f, 1, 2, DrawParams(), &canvas), 0);
    ASSERT_EQ(canvas.calls.size(), 1u);
    EXPECT_EQ(ItemOf(*list, canvas.calls[0]), 2);
    EXPECT_EQ(DrawImageListAnimation(nullptr, 0, 0, 0, DrawParams(), &canvas), 1);
    ImageListAnimation listless;
    EXPECT_EQ(DrawImageListAnimation(&listless, 0, 0, 0, DrawParams(), &canvas), 1);
}
} // namespace
