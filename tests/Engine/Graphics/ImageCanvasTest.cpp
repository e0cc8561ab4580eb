/*
 * Tests for the image-backed canvas, which draw through cImageCanvas (or through the generic
 * helpers that fall back to its pixel and image calls) onto an Image and then check which pixels
 * hold an exact ARGB colour. PixelsOf turns one colour into a set of coordinates, so shapes can be
 * compared as sets, and Fill paints a whole image. Target pairs a fresh image with a canvas on it
 * and records the dirty flag right after construction. That lets a test show that a call returning
 * 1 left the image untouched. The return codes checked are 0 when something was drawn, 1 when
 * nothing was visible or there was nothing to draw, and -2 for calls this canvas cannot serve.
 */
#include "Engine/Graphics/CanvasFakes.h"

#include "Graphics/DrawingHelpers.h"
#include "Graphics/IScreen.h"
#include "Graphics/ImageCanvas.h"
#include "Graphics/ImageRotationCache.h"
#include "Graphics/TextDrawing.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>

using namespace Brantle;
using namespace Brantle::Graphics;
using namespace Brantle::Graphics::Testing;

namespace
{
// Opaque 0xAARRGGBB values that are compared exactly with image pixels. The tests expect
// ColorF::Blue and ColorF::Red to land as these values.
constexpr std::uint32_t Blue = 0xFF0000FF;
constexpr std::uint32_t Red = 0xFFFF0000;

// Scans every pixel row by row and keeps each (x, y) whose value equals argb exactly. A pixel that
// was blended or clipped away is simply absent from the set.
std::set<std::pair<int, int>> PixelsOf(const Image& image, std::uint32_t argb)
{
    std::set<std::pair<int, int>> found;
    for (int y = 0; y < image.GetHeight(); ++y)
        for (int x = 0; x < image.GetWidth(); ++x)
            if (image.GetPixel(x, y) == argb)
                found.insert({x, y});
    return found;
}

void Fill(Image& image, std::uint32_t argb)
{
    for (int y = 0; y < image.GetHeight(); ++y)
        for (int x = 0; x < image.GetWidth(); ++x)
            image.SetPixel(x, y, argb);
}

// A fresh image that is not dirty, and a canvas on it.
struct Target
{
    // The default size is 20 x 20. clean holds IsPixelsDirty as it stands after the canvas is
    // made, and later checks compare against it rather than assuming false.
    explicit Target(int width = 20, int height = 20) : image("target", width, height), canvas(&image)
    {
        // The texture link clears the dirty flag; here only the flag's changes matter.
        clean = image.IsPixelsDirty();
    }
    Image image;
    cImageCanvas canvas;
    bool clean;
};

// A single object answers for ICanvas and for the quad, pixel and ellipse interfaces, but not for
// the line, text, sprite or screen interfaces. Every view reports the same type id and the same
// bounds.
TEST(ImageCanvasTest, AnswersAsOneCanvasThroughEveryInterface)
{
    Image image("img", 30, 20);
    ICanvas* canvas = CreateImageCanvas(&image);
    auto* quads = QueryCanvas<IQuadDrawingCanvas>(canvas);
    auto* pixels = QueryCanvas<IPixelSettingCanvas>(canvas);
    auto* ellipses = QueryCanvas<IEllipseDrawingCanvas>(canvas);
    ASSERT_TRUE(quads && pixels && ellipses);
    EXPECT_EQ(QueryCanvas<ICanvas>(canvas), canvas);
    EXPECT_EQ(QueryCanvas<ILineDrawingCanvas>(canvas), nullptr);
    EXPECT_EQ(QueryCanvas<ITextDrawingCanvas>(canvas), nullptr);
    EXPECT_EQ(QueryCanvas<ISpriteDrawingCanvas>(canvas), nullptr);
    EXPECT_EQ(QueryCanvas<IScreen>(canvas), nullptr);

    for (ICanvas* view : {canvas, static_cast<ICanvas*>(quads), static_cast<ICanvas*>(pixels),
                          static_cast<ICanvas*>(ellipses)})
    {
        InternedName type;
        // GetTypeId writes into the name it is given and returns that same pointer.
        EXPECT_EQ(view->GetTypeId(&type), &type);
        EXPECT_EQ(type, InternedName("ImageCanvas"));
        EXPECT_EQ(*view->GetBounds(), Rect<int>(0, 0, 30, 20));
        // This is pointer equality, so all the views share one bounds object.
        EXPECT_EQ(view->GetBounds(), canvas->GetBounds());
    }
    EXPECT_EQ(DestroyCanvas(canvas), 0);
}

TEST(ImageCanvasTest, FilledRectFillsOnlyTheVisibleOverlap)
{
    Target t(10, 10);
    DrawParams params;
    // Setting flags to 0 clears blending, so the colour is stored as it is.
    params.SetColor(ColorF::Red).flags = 0;
    // The rect covers x 7..16 and y -3..1. The 10 x 10 image keeps x 7..9 and y 0..1, which gives
    // 3 x 2 = 6 pixels.
    EXPECT_EQ(t.canvas.DrawFilledRect(Rect<int>(7, -3, 10, 5), params), 0);
    EXPECT_EQ(PixelsOf(t.image, Red).size(), 3u * 2u);
    EXPECT_EQ(t.image.GetPixel(7, 0), Red);
    EXPECT_EQ(t.image.GetPixel(9, 1), Red);
    EXPECT_TRUE(t.image.IsPixelsDirty());

    // The clip rectangle limits it too; floats are truncated.
    params.SetClipRect(0, 5, 10, 2).SetColor(ColorF::Blue);
    // The rect truncates to (0, 0, 2, 9), and the clip keeps rows 5..6, which leaves the four
    // pixels at x 0..1, y 5..6.
    EXPECT_EQ(t.canvas.DrawFilledRect(Rect<float>(0.9f, 0.9f, 2.9f, 9.9f), params), 0);
    EXPECT_EQ(PixelsOf(t.image, Blue), (std::set<std::pair<int, int>>{{0, 5}, {1, 5}, {0, 6}, {1, 6}}));

    Target outside(10, 10);
    // A rect starting at x 10 begins past the right edge, and a zero-width rect covers nothing.
    // Both return 1 and leave the dirty flag as it was.
    EXPECT_EQ(outside.canvas.DrawFilledRect(Rect<int>(10, 0, 5, 5), DrawParams()), 1);
    EXPECT_EQ(outside.canvas.DrawFilledRect(Rect<int>(2, 2, 0, 5), DrawParams()), 1);
    EXPECT_EQ(outside.image.IsPixelsDirty(), outside.clean);
}

TEST(ImageCanvasTest, FilledRectBlendsOnlyWithTheBlendFlag)
{
    Target t(4, 1);
    Fill(t.image, Blue);
    DrawParams params;
    params.SetColor(ColorF(1.0f, 0.0f, 0.0f, 0.5f)); // alpha byte 127
    // Default params blend, so the left two pixels mix half-alpha red over blue.
    EXPECT_EQ(t.canvas.DrawFilledRect(Rect<int>(0, 0, 2, 1), params), 0);
    params.flags = 0;
    EXPECT_EQ(t.canvas.DrawFilledRect(Rect<int>(2, 0, 2, 1), params), 0);
    // b = 128: red (128 * 255) >> 8, blue (128 * 255) >> 8, alpha (128 * 127 + 128 * 255) >> 8.
    EXPECT_EQ(t.image.GetPixel(0, 0), 0xBF7F007Fu);
    // The unblended write keeps the colour's own alpha byte of 0x7F over the old blue.
    EXPECT_EQ(t.image.GetPixel(3, 0), 0x7FFF0000u);
}

TEST(ImageCanvasTest, ImagesAreBlittedAtTheIntegerPosition)
{
    Image source("source", 3, 2);
    Fill(source, Red);
    Target t(10, 10);
    // The position truncates to (4, 1), so the 3 x 2 source covers x 4..6 and y 1..2.
    EXPECT_EQ(t.canvas.DrawImage(&source, 4.9f, 1.2f, DrawParams()), 0);
    EXPECT_EQ(PixelsOf(t.image, Red),
              (std::set<std::pair<int, int>>{{4, 1}, {5, 1}, {6, 1}, {4, 2}, {5, 2}, {6, 2}}));
    EXPECT_TRUE(t.image.IsPixelsDirty());

    Target stretched(10, 10);
    // Stretched to 6 x 4, the source fills 24 pixels.
    EXPECT_EQ(stretched.canvas.DrawStretchedImage(&source, Rect<int>(1, 1, 6, 4), DrawParams()), 0);
    EXPECT_EQ(PixelsOf(stretched.image, Red).size(), 24u);

    // Nothing to draw or unsupported: the image stays as it was.
    Target untouched(10, 10);
    EXPECT_EQ(untouched.canvas.DrawImage(static_cast<Image*>(nullptr), 0, 0, DrawParams()), 1);
    // An image placed at x 20 lies wholly outside the 10-wide target.
    EXPECT_EQ(untouched.canvas.DrawImage(&source, 20, 0, DrawParams()), 1);
    EXPECT_EQ(untouched.canvas.DrawStretchedImage(static_cast<Image*>(nullptr), Rect<int>(0, 0, 4, 4),
                                                  DrawParams()),
              1);
    EXPECT_EQ(untouched.canvas.DrawImage(static_cast<PalettizedImage*>(nullptr), 0, 0, DrawParams()), 1);
    const Vector2<float> strip[4];
    // Image strips are not drawn on this canvas, so the call returns -2.
    EXPECT_EQ(untouched.canvas.DrawImageStrip(&source, 4, strip, DrawParams()), -2);
    EXPECT_EQ(untouched.image.IsPixelsDirty(), untouched.clean);
    EXPECT_TRUE(PixelsOf(untouched.image, Red).empty());
}

TEST(ImageCanvasTest, RotatedImagesNeedARotationCache)
{
    Image source("source", 4, 2);
    Fill(source, Red);
    Target t(10, 10);
    // Without a rotation cache on the source, rotation returns -2 and draws nothing.
    EXPECT_EQ(t.canvas.DrawRotatedImage(&source, 5, 5, Angle::FromDegrees(90), DrawParams()), -2);
    EXPECT_TRUE(PixelsOf(t.image, Red).empty());

    source.SetRotationCache(std::make_unique<ImageRotationCache>(4));
    // Turned by 90 degrees, the 4 x 2 source becomes 2 wide and 4 tall.
    EXPECT_EQ(t.canvas.DrawRotatedImage(&source, 5, 5, Angle::FromDegrees(90), DrawParams()), 0);
    // The 2 x 4 frame centred on (5, 5).
    std::set<std::pair<int, int>> expected;
    for (int y = 3; y < 7; ++y)
        for (int x = 4; x < 6; ++x)
            expected.insert({x, y});
    EXPECT_EQ(PixelsOf(t.image, Red), expected);
}

TEST(ImageCanvasTest, PixelsOutsideTheImageAreIgnored)
{
    Target t(4, 4);
    // Coordinates truncate, so (1.7, 2.2) and (1.2, 2.9) both address pixel (1, 2).
    EXPECT_EQ(t.canvas.SetPixel(1.7f, 2.2f, Red), 0);
    EXPECT_EQ(t.canvas.GetPixel(1.2f, 2.9f), Red);
    // Writes outside the image still return 0 but change nothing, and a read outside returns 0.
    EXPECT_EQ(t.canvas.SetPixel(4, 0, Red), 0);
    EXPECT_EQ(t.canvas.SetPixel(-1, 0, Red), 0);
    EXPECT_EQ(t.canvas.GetPixel(4, 0), 0u);
    EXPECT_EQ(PixelsOf(t.image, Red).size(), 1u);
}

TEST(ImageCanvasTest, SmallCircles)
{
    DrawParams params;
    params.SetColor(ColorF(1.0f, 0.0f, 0.0f, 0.4f));
    Target faint;
    // At alpha 0.4 the filled circle returns 1 and leaves the dirty flag unchanged.
    EXPECT_EQ(faint.canvas.DrawFilledCircle(10, 10, 5, params), 1);
    EXPECT_EQ(faint.image.IsPixelsDirty(), faint.clean);

    params.SetColor(ColorF::Red);
    Target half;
    // A radius of 0.5 draws only the truncated centre (3, 4).
    EXPECT_EQ(half.canvas.DrawLineCircle(3.7f, 4.2f, 0.5f, params), 0);
    EXPECT_EQ(PixelsOf(half.image, Red), (std::set<std::pair<int, int>>{{3, 4}}));

    // Radius 1 is drawn from the outline table like every other radius: the
    // centre and its four neighbours.
    const std::set<std::pair<int, int>> plus{{5, 5}, {4, 5}, {6, 5}, {5, 4}, {5, 6}};
    Target one;
    EXPECT_EQ(one.canvas.DrawLineCircle(5.5f, 5.5f, 1.0f, params), 0);
    EXPECT_EQ(PixelsOf(one.image, Red), plus);
    Target filledOne;
    EXPECT_EQ(filledOne.canvas.DrawFilledCircle(5, 5, 1.2f, params), 0);
    EXPECT_EQ(PixelsOf(filledOne.image, Red), plus);

    // Radii too small for any point draw nothing.
    Target tiny;
    // A radius of 0.3 and a negative radius both return 1.
    EXPECT_EQ(tiny.canvas.DrawFilledCircle(5, 5, 0.3f, params), 1);
    EXPECT_EQ(tiny.canvas.DrawFilledCircle(5, 5, -2.0f, params), 1);
    EXPECT_TRUE(PixelsOf(tiny.image, Red).empty());
}

TEST(ImageCanvasTest, CirclesAreSymmetricAndClipped)
{
    DrawParams params;
    params.SetColor(ColorF::Red);
    Target outline(40, 40);
    EXPECT_EQ(outline.canvas.DrawLineCircle(20, 20, 8, params), 0);
    const auto points = PixelsOf(outline.image, Red);
    ASSERT_FALSE(points.empty());
    for (const auto& [x, y] : points)
    {
        // Mirroring about x = 20 and y = 20 maps x to 40 - x, and each outline point must have
        // both mirror images.
        EXPECT_TRUE(points.count({40 - x, y}) && points.count({x, 40 - y})) << x << "," << y;
        const int dx = x - 20;
        const int dy = y - 20;
        // No outline point is farther from the centre than the radius: dx² + dy² stays at or below
        // 8² = 64.
        EXPECT_LE(dx * dx + dy * dy, 64);
        EXPECT_GE(dx * dx + dy * dy, 43); // truncation pulls points in by less than sqrt(2)
    }
    // The axis ends (28, 20) and (20, 12) lie exactly 8 from the centre.
    EXPECT_TRUE(points.count({28, 20}) && points.count({20, 12}));
    EXPECT_TRUE(outline.image.IsPixelsDirty());

    Target filled(40, 40);
    EXPECT_EQ(filled.canvas.DrawFilledCircle(20, 20, 8, params), 0);
    const auto area = PixelsOf(filled.image, Red);
    // (14, 24) has dx = -6 and dy = 4, so 36 + 16 = 52 ≤ 64 puts it inside the fill.
    EXPECT_TRUE(area.count({20, 20}) && area.count({14, 24}));
    for (const auto& point : points)
        EXPECT_TRUE(area.count(point)) << "the fill covers the outline";

    // A clip rectangle keeps the shape inside it; a circle wholly outside the
    // visible area draws nothing.
    Target clipped(40, 40);
    // The clip keeps only x from 20 rightwards.
    params.SetClipRect(20, 0, 40, 40);
    EXPECT_EQ(clipped.canvas.DrawFilledCircle(20, 20, 8, params), 0);
    for (const auto& point : PixelsOf(clipped.image, Red))
        EXPECT_GE(point.first, 20);
    // A circle centred at x 5 with radius 8 reaches at most x 13, left of the clip, so it returns
    // 1.
    EXPECT_EQ(clipped.canvas.DrawFilledCircle(5, 20, 8, params), 1);
    Target far(40, 40);
    // Centred at x -30, the circle spans x -38..-22, wholly off the image.
    EXPECT_EQ(far.canvas.DrawLineCircle(-30, 20, 8, DrawParams()), 1);
    EXPECT_EQ(far.image.IsPixelsDirty(), far.clean);
}

TEST(ImageCanvasTest, NearlyRoundEllipseIsACircle)
{
    DrawParams params;
    params.SetColor(ColorF::Blue);
    Target ellipse;
    Target circle;
    // Bounds of 10 by 10.3 give exactly the pixels of a radius-5 circle at (5, 5).
    EXPECT_EQ(ellipse.canvas.DrawLineEllipse(Rect<float>(0, 0, 10, 10.3f), params), 0);
    EXPECT_EQ(circle.canvas.DrawLineCircle(5, 5, 5, params), 0);
    EXPECT_EQ(PixelsOf(ellipse.image, Blue), PixelsOf(circle.image, Blue));
    EXPECT_FALSE(PixelsOf(circle.image, Blue).empty());
}

TEST(ImageCanvasTest, EllipsesStayInsideTheirBounds)
{
    DrawParams params;
    params.SetColor(ColorF::Blue);
    // One wide ellipse and one tall ellipse.
    for (const Rect<float>& bounds : {Rect<float>(4, 10, 30, 12), Rect<float>(10, 2, 12, 34)})
    {
        Target outline(40, 40);
        Target filled(40, 40);
        EXPECT_EQ(outline.canvas.DrawLineEllipse(bounds, params), 0);
        EXPECT_EQ(filled.canvas.DrawFilledEllipse(bounds, params), 0);
        const auto edge = PixelsOf(outline.image, Blue);
        const auto area = PixelsOf(filled.image, Blue);
        // For (4, 10, 30, 12) the centre is (19, 16), with axis ends (34, 16) and (19, 22). For
        // (10, 2, 12, 34) the centre is (16, 19), with ends (22, 19) and (16, 36).
        const int cx = static_cast<int>(bounds.x + bounds.width / 2);
        const int cy = static_cast<int>(bounds.y + bounds.height / 2);
        // The ends of both axes are on the outline, and the fill covers it.
        EXPECT_TRUE(edge.count({cx + static_cast<int>(bounds.width / 2), cy}));
        EXPECT_TRUE(edge.count({cx, cy + static_cast<int>(bounds.height / 2)}));
        for (const auto& [x, y] : area)
        {
            EXPECT_GE(x, bounds.x);
            EXPECT_LE(x, bounds.Right());
            EXPECT_GE(y, bounds.y);
            EXPECT_LE(y, bounds.Bottom());
        }
        for (const auto& point : edge)
            EXPECT_TRUE(area.count(point));
        // The fill must hold strictly more pixels than the outline.
        EXPECT_GT(area.size(), edge.size());
    }
}

TEST(ImageCanvasTest, HelpersFallBackToPixelsAndImagesOnIt)
{
    DrawParams params;
    params.SetColor(ColorF::Red).flags = 0;
    Target lines(10, 10);
    // A line from (0, 0) to (9, 9) on this canvas comes out as 10 diagonal pixels.
    EXPECT_EQ(DrawLine(0, 0, 9, 9, params, &lines.canvas), 0);
    EXPECT_EQ(PixelsOf(lines.image, Red).size(), 10u);
    EXPECT_EQ(lines.image.GetPixel(4, 4), Red);

    // Text glyph by glyph: the glyph's white pixels take the text colour.
    FakeFont font(3);
    Fill(*font.GetSheet(), 0xFFFFFFFF);
    font.widths[L'a'] = 2;
    Target text(10, 10);
    params.font = &font;
    // Two 'a' glyphs of width 2 make 4 columns, and the expected count takes 3 rows.
    EXPECT_EQ(DrawText(L"aa", 1, 1, params, &text.canvas), 0);
    EXPECT_EQ(PixelsOf(text.image, Red).size(), 4u * 3u);

    // Sprites one stretched image at a time.
    Image sprite("sprite", 2, 2);
    Fill(sprite, Blue);
    SpriteInstance instances[2];
    instances[0].position = Vector2<float>(2, 2);
    instances[1].position = Vector2<float>(7, 7);
    instances[1].scale = Vector2<float>(2, 2);
    Target sprites(10, 10);
    // The expected 4 + 16 is the 2 x 2 sprite plus the sprite scaled to 4 x 4. Pixel (5, 5) lies
    // only in the scaled one.
    EXPECT_EQ(DrawSprites(&sprite, 2, instances, sizeof(SpriteInstance), DrawParams(), &sprites.canvas), 0);
    EXPECT_EQ(PixelsOf(sprites.image, Blue).size(), 4u + 16u);
    EXPECT_EQ(sprites.image.GetPixel(5, 5), Blue);
}
} // namespace
