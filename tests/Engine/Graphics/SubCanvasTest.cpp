/*
 * Checks that a sub canvas shows one rectangle of a parent canvas as an area of its own, with its
 * origin at the rectangle's corner. Each draw made through it reaches the parent moved by that
 * corner, with the caller's clip cut to the area and alignment applied only once. It offers quad
 * and line drawing but not ellipse or pixel drawing. A recording parent captures the forwarded
 * calls, and an image canvas parent shows which pixels really change.
 */
#include "Engine/Graphics/CanvasFakes.h"

#include "Graphics/DrawingHelpers.h"
#include "Graphics/ImageCanvas.h"
#include "Graphics/SubCanvas.h"

#include <gtest/gtest.h>

using namespace Brantle;
using namespace Brantle::Graphics;
using namespace Brantle::Graphics::Testing;

namespace
{
// The pixel value that drawing with ColorF::Red leaves in the parent image; the source image below
// is filled with it too.
constexpr std::uint32_t Red = 0xFFFF0000;

TEST(SubCanvasTest, ShowsItsAreaOfTheParent)
{
    RecordingCanvas parent(Quads | Lines | Ellipses);
    // The area starts at (100, 50) in the parent and is 20 by 20, yet the sub canvas reports its
    // bounds from (0, 0).
    cSubCanvas sub(&parent, Rect<int>(100, 50, 20, 20));
    EXPECT_EQ(*sub.GetBounds(), Rect<int>(0, 0, 20, 20));
    InternedName type;
    EXPECT_EQ(*static_cast<ILineDrawingCanvas&>(sub).GetTypeId(&type), InternedName("SubCanvas"));
    EXPECT_NE(QueryCanvas<IQuadDrawingCanvas>(&sub), nullptr);
    EXPECT_NE(QueryCanvas<ILineDrawingCanvas>(&sub), nullptr);
    // Ellipses are not offered, even though the recording parent accepts them.
    EXPECT_EQ(QueryCanvas<IEllipseDrawingCanvas>(&sub), nullptr);
    EXPECT_EQ(QueryCanvas<IPixelSettingCanvas>(&sub), nullptr);

    Image image("img", 8, 6);
    // Drawn at (5, 5), the image reaches the parent at (105, 55), clipped to the whole area in
    // parent coordinates.
    EXPECT_EQ(DrawImage(&image, 5, 5, DrawParams(), &sub), 0);
    ASSERT_EQ(parent.calls.size(), 1u);
    EXPECT_EQ(parent.calls[0].operation, "Image");
    EXPECT_EQ(parent.calls[0].x, 105);
    EXPECT_EQ(parent.calls[0].y, 55);
    EXPECT_EQ(parent.calls[0].params.clipRect, Rect<int>(100, 50, 20, 20));
}

TEST(SubCanvasTest, ForwardedCallsAreMovedClippedAndNotAlignedTwice)
{
    RecordingCanvas parent(Quads | Lines | Ellipses);
    cSubCanvas sub(&parent, Rect<int>(100, 50, 20, 20));
    Image image("img", 8, 6);
    DrawParams params;
    // The clip reaches past the area at the top and the right; with alignments 1 and 2, the 8 by 6
    // image moves back by half its width and by its full height.
    params.SetClipRect(10, -5, 30, 12).SetHAlign(1).SetVAlign(2);

    EXPECT_EQ(DrawImage(&image, 10, 10, params, &sub), 0);
    EXPECT_EQ(DrawStretchedImage(&image, Rect<int>(0, 0, 4, 4), params, &sub), 0);
    EXPECT_EQ(DrawRotatedImage(&image, 10, 10, Angle(0.5f), params, &sub), 0);
    EXPECT_EQ(DrawLine(1, 2, 3, 4, params, &sub), 0);
    EXPECT_EQ(DrawFilledRect(Rect<int>(1, 2, 3, 4), params, &sub), 0);
    EXPECT_EQ(DrawFilledRect(Rect<float>(1.5f, 2, 3, 4), params, &sub), 0);
    EXPECT_EQ(sub.DrawFilledCircle(3, 4, 5, params), 0);
    EXPECT_EQ(sub.DrawLineEllipse(Rect<float>(1, 2, 3, 4), params), 0);
    // Image strips are not forwarded, so they return -2 and record nothing: eight calls, not nine,
    // reach the parent.
    EXPECT_EQ(DrawImageStrip(&image, 4, nullptr, params, &sub), -2);

    ASSERT_EQ(parent.calls.size(), 8u);
    const CanvasCall& image1 = parent.calls[0];
    // Aligned once, by the helper that called the sub canvas: (10 - 4, 10 - 6).
    EXPECT_EQ(image1.x, 106);
    EXPECT_EQ(image1.y, 54);
    // The 4 by 4 rectangle is aligned once, back by 2 and 4, then moved by (100, 50): (-2 + 100,
    // -4 + 50).
    EXPECT_EQ(parent.calls[1].rect, Rect<float>(98, 46, 4, 4));
    // The rotated image's centre, moved with the point.
    const Vector2<float> centre = Vector2<float>(10, 10) + RotateVector(Vector2<float>(0, -3), Angle(0.5f));
    EXPECT_NEAR(parent.calls[2].x, 100 + centre.x, 1e-4);
    EXPECT_NEAR(parent.calls[2].y, 50 + centre.y, 1e-4);
    // A line's rect holds both endpoints, and each endpoint is moved by (100, 50).
    EXPECT_EQ(parent.calls[3].rect, Rect<float>(101, 52, 103, 54));
    EXPECT_EQ(parent.calls[4].rect, Rect<float>(101, 52, 3, 4));
    EXPECT_EQ(parent.calls[5].rect, Rect<float>(101.5f, 52, 3, 4));
    EXPECT_EQ(parent.calls[6].x, 103);
    EXPECT_EQ(parent.calls[6].y, 54);
    EXPECT_EQ(parent.calls[7].rect, Rect<float>(101, 52, 3, 4));
    for (const CanvasCall& call : parent.calls)
    {
        // The caller's clip (10, -5, 30, 12) within (0, 0, 20, 20) is (10, 0, 10, 7), moved by (100, 50).
        EXPECT_EQ(call.params.clipRect, Rect<int>(110, 50, 10, 7)) << call.operation;
        // The rotated image is left out of this check; its placement is checked through its centre
        // above.
        if (call.operation != "RotatedImage")
        {
            EXPECT_EQ(call.params.halign, 0) << call.operation;
        }
    }
}

TEST(SubCanvasTest, NothingLandsOutsideTheArea)
{
    Image image("parent", 40, 30);
    cImageCanvas parent(&image);
    cSubCanvas sub(&parent, Rect<int>(10, 5, 8, 6));
    DrawParams params;
    params.SetColor(ColorF::Red).flags = 0;

    // A rectangle far larger than the parent must still fill only the 8 by 6 area.
    EXPECT_EQ(DrawFilledRect(Rect<int>(-100, -100, 1000, 1000), params, &sub), 0);
    EXPECT_EQ(DrawLine(-20, 2, 60, 2, params, &sub), 0);
    Image source("source", 50, 50);
    for (int y = 0; y < 50; ++y)
        for (int x = 0; x < 50; ++x)
            source.SetPixel(x, y, Red);
    EXPECT_EQ(DrawImage(&source, -3, -3, params, &sub), 0);
    EXPECT_EQ(sub.DrawFilledCircle(4, 3, 20, params), 0);

    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x)
        {
            // The area in parent coordinates: columns 10 to 17 and rows 5 to 10.
            const bool inside = x >= 10 && x < 18 && y >= 5 && y < 11;
            EXPECT_EQ(image.GetPixel(x, y) == Red, inside) << x << "," << y;
        }

    // Circles are not offered to the helpers.
    EXPECT_EQ(DrawFilledCircle(4, 3, 2, params, &sub), -2);
    // Without a parent nothing is drawn.
    cSubCanvas orphan(nullptr, Rect<int>(0, 0, 5, 5));
    // An orphan reports 1 rather than an error code.
    EXPECT_EQ(DrawFilledRect(Rect<int>(0, 0, 5, 5), params, &orphan), 1);
}
} // namespace
