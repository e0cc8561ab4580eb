/*
 * Tests the drawing helpers against RecordingCanvas fakes, which are built with a set of
 * capability flags and expose what they received through calls, pixels and a settable result.
 * Parameterised suites check how alignment moves plain, stretched, scaled and rotated images. A
 * table of helpers checks the result codes they share. Further tests follow the pixel fallback for
 * lines and outlines, the per-sprite fallback, interface queries, and which canvases DestroyCanvas
 * deletes.
 */
#include "Engine/Graphics/CanvasFakes.h"

#include "Graphics/DrawingHelpers.h"
#include "Graphics/IScreen.h"
#include "Graphics/ImageCanvas.h"
#include "Graphics/SubCanvas.h"
#include "Graphics/TextDrawing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <set>

using namespace Brantle;
using namespace Brantle::Graphics;
using namespace Brantle::Graphics::Testing;

namespace
{
// Every capability flag together; ResultCodes removes from this set the flags a helper must not
// find.
constexpr int AllCapabilities = Quads | Lines | Text | Pixels | Ellipses | Sprites;

// One alignment case: the halign and valign given to DrawParams, whether the 5 x 4 source
// rectangle is set, and the position the canvas should receive.
struct AlignCase
{
    int halign;
    int valign;
    bool useSource;
    float expectedX;
    float expectedY;
};

// A 7 x 9 image drawn at (10, 20); the source rectangle is 5 x 4.
class ImageAlignmentTest : public testing::TestWithParam<AlignCase>
{
};

// Alignment subtracts integer halves of the drawn size. On the 7-wide image, halign 1 gives 10 - 7
// / 2 = 7 and halign 2 gives 10 - 7 = 3. With the 5 x 4 source rectangle set, (1, 1) gives (10 -
// 2, 20 - 2) = (8, 18).
TEST_P(ImageAlignmentTest, DrawImageMovesByTheIntegerHalfOfTheDrawnSize)
{
    const AlignCase& c = GetParam();
    Image image("seven", 7, 9);
    RecordingCanvas canvas(Quads);
    DrawParams params;
    params.SetHAlign(c.halign).SetVAlign(c.valign);
    if (c.useSource)
        params.SetSourceRect(Rect<int>(1, 1, 5, 4));
    // Zero means the single quad was drawn.
    ASSERT_EQ(DrawImage(&image, 10.0f, 20.0f, params, &canvas), 0);
    ASSERT_EQ(canvas.calls.size(), 1u);
    EXPECT_EQ(canvas.calls[0].x, c.expectedX);
    EXPECT_EQ(canvas.calls[0].y, c.expectedY);
    // The canvas gets the parameters unchanged (it ignores the alignment).
    EXPECT_EQ(canvas.calls[0].params.halign, c.halign);
}

// Vertical cases use the height 9: valign 1 gives 20 - 4 = 16 and valign 2 gives 20 - 9 = 11.
INSTANTIATE_TEST_SUITE_P(Cases, ImageAlignmentTest,
                         testing::Values(AlignCase{0, 0, false, 10, 20}, AlignCase{1, 0, false, 7, 20},
                                         AlignCase{2, 0, false, 3, 20}, AlignCase{0, 1, false, 10, 16},
                                         AlignCase{0, 2, false, 10, 11}, AlignCase{1, 1, true, 8, 18},
                                         AlignCase{2, 2, true, 5, 16}));

// The destination rectangle, not the image, gives the size to align. A 21 x 10 rectangle at (100,
// 50) with halign 1 and valign 2 moves to (100 - 10, 50 - 10) = (90, 40).
TEST(DrawingHelpersTest, StretchedAndScaledImagesAlignByTheDestination)
{
    Image image("img", 8, 6);
    RecordingCanvas canvas(Quads);
    DrawParams params;
    params.SetHAlign(1).SetVAlign(2);
    EXPECT_EQ(DrawStretchedImage(&image, Rect<int>(100, 50, 21, 10), params, &canvas), 0);
    // Scaled: (int 10.7, int 20.2, int 8 * 2.5, int 6 * 0.5) = (10, 20, 20, 3), then aligned.
    EXPECT_EQ(DrawScaledImage(&image, 2.5f, 0.5f, 10.7f, 20.2f, params, &canvas), 0);
    ASSERT_EQ(canvas.calls.size(), 2u);
    EXPECT_EQ(canvas.calls[0].rect, Rect<float>(90, 40, 21, 10));
    // The scaled rectangle (10, 20, 20, 3) moves 20 / 2 = 10 to the left and up by its full height
    // of 3.
    EXPECT_EQ(canvas.calls[1].rect, Rect<float>(0, 17, 20, 3));
}

// One rotation case: the alignment, the angle in degrees, and the image centre the canvas should
// receive.
struct RotationCase
{
    int halign;
    int valign;
    float degrees;
    float expectedX;
    float expectedY;
};

class RotatedAlignmentTest : public testing::TestWithParam<RotationCase>
{
};

// A 10 x 6 image at (20, 30): the canvas always gets the image's centre.
TEST_P(RotatedAlignmentTest, OffsetTurnsWithTheImage)
{
    const RotationCase& c = GetParam();
    Image image("img", 10, 6);
    RecordingCanvas canvas(Quads);
    DrawParams params;
    params.SetHAlign(c.halign).SetVAlign(c.valign);
    // The offset from the anchor to the centre is (5, 3) for alignment 0, (0, 0) for 1 and (-5,
    // -3) for 2. It is turned by the angle before being added, so a centred image stays at (20,
    // 30) at any angle.
    ASSERT_EQ(DrawRotatedImage(&image, 20.0f, 30.0f, Angle::FromDegrees(c.degrees), params, &canvas), 0);
    ASSERT_EQ(canvas.calls.size(), 1u);
    // Compared with a tolerance because the turned offset comes from sine and cosine.
    EXPECT_NEAR(canvas.calls[0].x, c.expectedX, 1e-4);
    EXPECT_NEAR(canvas.calls[0].y, c.expectedY, 1e-4);
}

INSTANTIATE_TEST_SUITE_P(Cases, RotatedAlignmentTest,
                         testing::Values(RotationCase{0, 0, 0, 25, 33}, RotationCase{1, 1, 0, 20, 30},
                                         RotationCase{1, 1, 90, 20, 30}, RotationCase{2, 2, 0, 15, 27},
                                         RotationCase{1, 0, 0, 20, 33},
                                         // (5, 3) turned clockwise on the screen by 90 degrees is (-3, 5).
                                         RotationCase{0, 0, 90, 17, 35}));

// One helper in the result-code table: a name for the trace, the capability it needs, a call that
// draws with a given canvas and image, and whether a null image must stop it before any canvas
// call.
struct ResultCase
{
    const char* name;
    int capability; // what the helper needs (0: no canvas call at all)
    std::function<int(ICanvas*, Image*)> draw;
    bool needsImage;
};

// The lambdas capture nothing, so the parameters, the sprite and the strip points are static and
// can be named inside them. The strip holds four zero points for DrawImageStrip.
std::vector<ResultCase> ResultCases()
{
    static DrawParams params;
    static const SpriteInstance sprite;
    static const Vector2<float> strip[4];
    return {
        {"DrawFilledRect", Quads,
         [](ICanvas* c, Image*) { return DrawFilledRect(Rect<int>(0, 0, 5, 5), params, c); }, false},
        {"DrawFilledRectF", Quads,
         [](ICanvas* c, Image*) { return DrawFilledRect(Rect<float>(0, 0, 5, 5), params, c); }, false},
        {"DrawLineCircle", Ellipses, [](ICanvas* c, Image*) { return DrawLineCircle(5, 5, 3, params, c); },
         false},
        {"DrawFilledCircle", Ellipses,
         [](ICanvas* c, Image*) { return DrawFilledCircle(5, 5, 3, params, c); }, false},
        {"DrawLineEllipse", Ellipses,
         [](ICanvas* c, Image*) { return DrawLineEllipse(Rect<float>(0, 0, 9, 5), params, c); }, false},
        {"DrawFilledEllipse", Ellipses,
         [](ICanvas* c, Image*) { return DrawFilledEllipse(Rect<float>(0, 0, 9, 5), params, c); }, false},
        {"DrawLine", Lines, [](ICanvas* c, Image*) { return DrawLine(0, 0, 5, 5, params, c); }, false},
        {"DrawImage", Quads, [](ICanvas* c, Image* i) { return DrawImage(i, 1, 1, params, c); }, true},
        {"DrawStretchedImage", Quads,
         [](ICanvas* c, Image* i) { return DrawStretchedImage(i, Rect<int>(0, 0, 4, 4), params, c); }, false},
        {"DrawScaledImage", Quads,
         [](ICanvas* c, Image* i) { return DrawScaledImage(i, 2, 2, 0, 0, params, c); }, true},
        {"DrawRotatedImage", Quads,
         [](ICanvas* c, Image* i) { return DrawRotatedImage(i, 5, 5, Angle(1.0f), params, c); }, true},
        {"DrawStretchedPalettizedImage", Quads,
         [](ICanvas* c, Image*)
         { return DrawStretchedPalettizedImage(nullptr, Rect<int>(0, 0, 4, 4), params, c); },
         false},
        {"DrawImageStrip", Quads, [](ICanvas* c, Image* i) { return DrawImageStrip(i, 4, strip, params, c); },
         false},
        {"DrawSprites", Sprites,
         [](ICanvas* c, Image* i) { return DrawSprites(i, 1, &sprite, sizeof sprite, params, c); }, true},
    };
}

// Each helper runs against several canvases in turn. It must return 1 for no canvas or for nothing
// to draw, -2 for a missing capability, the canvas's own -1 or 1 unchanged, and 0 on success.
TEST(DrawingHelpersTest, ResultCodes)
{
    Image image("img", 4, 4);
    for (const ResultCase& c : ResultCases())
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.draw(nullptr, &image), 1) << "no canvas";

        // Lines fall back to Pixels and sprites to Quads, so both flags are removed along with the
        // helper's own. The helper must then return -2 without calling the canvas.
        RecordingCanvas lacking(AllCapabilities & ~c.capability & ~Pixels & ~Quads);
        EXPECT_EQ(c.draw(&lacking, &image), -2) << "canvas without the capability";
        EXPECT_TRUE(lacking.calls.empty());

        RecordingCanvas refusing(c.capability);
        refusing.result = -1;
        EXPECT_EQ(c.draw(&refusing, &image), -1) << "the canvas's failure is passed up";
        // One recorded call shows that the -1 came from the canvas and not from an earlier check.
        EXPECT_EQ(refusing.calls.size(), 1u);

        RecordingCanvas drawing(c.capability);
        EXPECT_EQ(c.draw(&drawing, &image), 0);

        RecordingCanvas empty(c.capability);
        empty.result = 1;
        EXPECT_EQ(c.draw(&empty, &image), 1) << "nothing to draw is passed up";

        // Only helpers marked needsImage get a null image. Every capability is offered, so the 1
        // must come from the image check, and no canvas call may be recorded.
        if (c.needsImage)
        {
            RecordingCanvas withoutImage(AllCapabilities);
            EXPECT_EQ(c.draw(&withoutImage, nullptr), 1) << "no image";
            EXPECT_TRUE(withoutImage.calls.empty());
        }
    }
}

// The end points round to (0, 0) and (4, 0), so five pixels are plotted, each in opaque red
// 0xFFFF0000.
TEST(DrawingHelpersTest, LineFallsBackToPixelsRoundingTheEndPoints)
{
    RecordingCanvas canvas(Pixels);
    DrawParams params;
    params.SetColor(ColorF::Red);
    EXPECT_EQ(DrawLine(0.4f, 0.4f, 3.6f, 0.4f, params, &canvas), 0);
    std::set<std::pair<int, int>> plotted;
    for (const auto& [point, argb] : canvas.pixels)
    {
        plotted.insert(point);
        EXPECT_EQ(argb, 0xFFFF0000u);
    }
    EXPECT_EQ(plotted, (std::set<std::pair<int, int>>{{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}}));
}

// From (0, 0) to (1, 3) the line steps y from 0 to 3 and rounds x = 0, 0.33, 0.67, 1 to 0, 0, 1,
// 1. From (3, 3) to (0, 2) it steps x downward and rounds y = 3, 2.67, 2.33, 2 to 3, 3, 2, 2.
TEST(DrawingHelpersTest, LineFallbackStepsAlongTheLongerAxis)
{
    struct Case
    {
        float x1, y1, x2, y2;
        std::set<std::pair<int, int>> expected;
    };
    const Case cases[] = {
        {0, 0, 1, 3, {{0, 0}, {0, 1}, {1, 2}, {1, 3}}},
        {3, 3, 0, 2, {{3, 3}, {2, 3}, {1, 2}, {0, 2}}},
        {2, 2, 2, 2, {{2, 2}}},
        {5, 4, 5, 2, {{5, 4}, {5, 3}, {5, 2}}},
    };
    for (const Case& c : cases)
    {
        // The canvas bounds reach to -10 on both axes, so the canvas clips none of the cases.
        RecordingCanvas canvas(Pixels, Rect<int>(-10, -10, 30, 30));
        EXPECT_EQ(DrawLine(c.x1, c.y1, c.x2, c.y2, DrawParams(), &canvas), 0);
        std::set<std::pair<int, int>> plotted;
        for (const auto& entry : canvas.pixels)
            plotted.insert(entry.first);
        EXPECT_EQ(plotted, c.expected) << c.x1 << "," << c.y1 << " to " << c.x2 << "," << c.y2;
    }
}

// The clip rectangle limits the plotted pixels as well as the canvas bounds, and with the default
// flags each pixel is blended over what the canvas already holds.
TEST(DrawingHelpersTest, LineFallbackClipsAndBlends)
{
    RecordingCanvas canvas(Pixels, Rect<int>(0, 0, 10, 10));
    DrawParams params;
    params.SetClipRect(2, 0, 3, 10);
    params.SetColor(ColorF(1.0f, 0.0f, 0.0f, 0.5f)); // alpha byte 127
    // This opaque black pixel inside the clip gives the blend something to mix with. The other
    // pixels start absent and count as transparent black.
    canvas.pixels[{3, 1}] = 0xFF000000;
    EXPECT_EQ(DrawLine(0, 1, 9, 1, params, &canvas), 0);
    ASSERT_EQ(canvas.pixels.size(), 3u); // columns 2, 3, 4 only
    // Blended over opaque black: red (128 * 255) >> 8 = 127, alpha (128 * 127 + 128 * 255) >> 8 = 191.
    EXPECT_EQ(canvas.pixels[std::make_pair(3, 1)], 0xBF7F0000u);
    // Over transparent black: alpha (128 * 127) >> 8 = 63.
    EXPECT_EQ(canvas.pixels[std::make_pair(2, 1)], 0x3F7F0000u);

    // A clip rectangle wholly outside the canvas leaves no pixel to plot, yet the call still
    // returns 0.
    RecordingCanvas outside(Pixels, Rect<int>(0, 0, 10, 10));
    params.SetClipRect(50, 50, 10, 10);
    EXPECT_EQ(DrawLine(0, 0, 9, 9, params, &outside), 0);
    EXPECT_TRUE(outside.pixels.empty());

    // Without the blend flag the colour is stored as it is.
    RecordingCanvas plain(Pixels, Rect<int>(0, 0, 10, 10));
    // Setting the flags to 0 also clears the blend flag.
    params.SetClipRect(0, 0, 10, 10).flags = 0;
    plain.pixels[{0, 0}] = 0xFF0000FF;
    DrawLine(0, 0, 0, 0, params, &plain);
    // The preset blue pixel is overwritten with 0x7FFF0000: alpha byte 127 and full red, not
    // mixed.
    EXPECT_EQ(plain.pixels[std::make_pair(0, 0)], 0x7FFF0000u);
}

// When Lines is offered, DrawLine passes the float end points straight to the canvas and plots no
// pixels.
TEST(DrawingHelpersTest, LineCapabilityIsPreferredOverPixels)
{
    RecordingCanvas canvas(Lines | Pixels);
    EXPECT_EQ(DrawLine(0.4f, 0.6f, 3.6f, 7.0f, DrawParams(), &canvas), 0);
    ASSERT_EQ(canvas.calls.size(), 1u);
    EXPECT_EQ(canvas.calls[0].rect, Rect<float>(0.4f, 0.6f, 3.6f, 7.0f)); // unrounded
    EXPECT_TRUE(canvas.pixels.empty());
}

// For x 2, width 4, y 3, height 3, the last column is 2 + 4 - 1 = 5 and the last row is 3 + 3 - 1
// = 5. The four lines run along the outermost pixels in the order top, left, bottom, right.
TEST(DrawingHelpersTest, RectOutlineRunsAlongTheInnerEdges)
{
    RecordingCanvas lines(Lines);
    // The result is set to 0 so that each of the four line calls succeeds.
    lines.result = 0;
    EXPECT_EQ(DrawRectOutline(Rect<int>(2, 3, 4, 3), DrawParams(), &lines), 0);
    ASSERT_EQ(lines.calls.size(), 4u);
    // Lines recorded as (x1, y1, x2, y2).
    EXPECT_EQ(lines.calls[0].rect, Rect<float>(2, 3, 5, 3));
    EXPECT_EQ(lines.calls[1].rect, Rect<float>(2, 3, 2, 5));
    EXPECT_EQ(lines.calls[2].rect, Rect<float>(2, 5, 5, 5));
    EXPECT_EQ(lines.calls[3].rect, Rect<float>(5, 3, 5, 5));

    RecordingCanvas pixels(Pixels);
    EXPECT_EQ(DrawRectOutline(Rect<float>(2, 3, 4, 3), DrawParams(), &pixels), 0);
    // Ten pixels: two rows of 4 plus the two edge pixels of the middle row.
    EXPECT_EQ(pixels.pixels.size(), 10u);
    EXPECT_EQ(pixels.pixels.count({3, 4}), 0u); // the inside stays empty
}

// A sprite followed by extra data, so the helper has to step through the array by the given stride
// and not by sizeof(SpriteInstance).
struct BigSprite
{
    SpriteInstance instance;
    int payload[3];
};

// Without Sprites, each instance becomes one stretched 10 x 8 quad. The quad is scaled, centred on
// the instance's position and tinted with the instance's own colour instead of the green from the
// parameters. So (50, 40) at scale 1 gives (45, 36, 10, 8), and (20.5, 10) at scale (2, 0.5) gives
// 20 x 4 at (10, 8).
TEST(DrawingHelpersTest, SpritesFallBackToOneStretchedImageEach)
{
    Image image("img", 10, 8);
    BigSprite sprites[2] = {};
    sprites[0].instance.position = Vector2<float>(50, 40);
    sprites[0].instance.colour = ColorF::Red;
    sprites[0].instance.scale = Vector2<float>(1, 1);
    sprites[1].instance.position = Vector2<float>(20.5f, 10);
    sprites[1].instance.colour = ColorF::Blue;
    sprites[1].instance.scale = Vector2<float>(2, 0.5f);

    RecordingCanvas quads(Quads);
    DrawParams params;
    params.SetImageColor(ColorF::Green);
    EXPECT_EQ(DrawSprites(&image, 2, &sprites[0].instance, sizeof(BigSprite), params, &quads), 0);
    ASSERT_EQ(quads.calls.size(), 2u);
    EXPECT_EQ(quads.calls[0].rect, Rect<float>(45, 36, 10, 8));
    EXPECT_EQ(quads.calls[0].params.imageColor, ColorF::Red);
    EXPECT_EQ(quads.calls[1].rect, Rect<float>(10, 8, 20, 4));
    EXPECT_EQ(quads.calls[1].params.imageColor, ColorF::Blue);

    // A count of zero draws nothing and returns 1.
    EXPECT_EQ(DrawSprites(&image, 0, &sprites[0].instance, sizeof(BigSprite), params, &quads), 1);

    // When Sprites is offered it is used in place of Quads: one batched call carries both
    // instances.
    RecordingCanvas batch(Sprites | Quads);
    EXPECT_EQ(DrawSprites(&image, 2, &sprites[0].instance, sizeof(BigSprite), params, &batch), 0);
    ASSERT_EQ(batch.calls.size(), 1u);
    EXPECT_EQ(batch.calls[0].operation, "Sprites");
    EXPECT_EQ(batch.calls[0].count, 2);
}

// A failed query must leave the out pointer unchanged, both for a known interface that is not
// offered and for an unknown name. Querying ICanvas itself gives back the canvas.
TEST(DrawingHelpersTest, QueryLeavesTheOutPointerAloneWhenNotOffered)
{
    RecordingCanvas canvas(Quads);
    void* out = &canvas;
    EXPECT_FALSE(canvas.QueryInterface(ILineDrawingCanvas::Name(), &out));
    EXPECT_EQ(out, &canvas);
    EXPECT_FALSE(canvas.QueryInterface(InternedName("INoSuchCanvas"), &out));
    EXPECT_EQ(out, &canvas);
    EXPECT_EQ(QueryCanvas<ICanvas>(&canvas), static_cast<ICanvas*>(&canvas));
}

// A screen that reports the screen canvas type id. Its destructor sets the flag it was given, so
// the test can see that DestroyCanvas deleted it.
class FakeScreen : public IScreen
{
public:
    explicit FakeScreen(bool* destroyed) : m_destroyed(destroyed) {}
    ~FakeScreen() override { *m_destroyed = true; }
    InternedName* GetTypeId(InternedName* out) override
    {
        *out = InternedName("ScreenCanvas2d");
        return out;
    }
    const Rect<int>* GetBounds() override { return &m_bounds; }
    bool QueryInterface(InternedName, void**) override { return false; }
    int BeginFrame() override { return 0; }
    int EndFrame() override { return 0; }

private:
    // Owned by the test; set to true when this screen is destroyed.
    bool* m_destroyed;
    Rect<int> m_bounds;
};

// Answers with another canvas's type id, like the window's proxy.
class ImpostorCanvas : public ICanvas
{
public:
    // This object lives on the stack. DestroyCanvas must still return 1 for it and leave it alone,
    // even though its type id names a sub-canvas.
    InternedName* GetTypeId(InternedName* out) override
    {
        *out = InternedName("SubCanvas");
        return out;
    }
    const Rect<int>* GetBounds() override { return &m_bounds; }
    bool QueryInterface(InternedName, void**) override { return false; }

private:
    Rect<int> m_bounds;
};

// DestroyCanvas returns -1 for null and 0 when it deletes a canvas the engine created (image, sub
// or screen). It returns 1 for any other canvas and leaves that canvas alone.
TEST(DrawingHelpersTest, DestroyCanvasDeletesOnlyTheEnginesCanvases)
{
    EXPECT_EQ(DestroyCanvas(nullptr), -1);

    Image image("img", 4, 4);
    EXPECT_EQ(DestroyCanvas(CreateImageCanvas(&image)), 0);
    // A sub-canvas with no parent can still be created and destroyed.
    EXPECT_EQ(DestroyCanvas(CreateSubCanvas(nullptr, Rect<int>(0, 0, 2, 2))), 0);

    bool destroyed = false;
    EXPECT_EQ(DestroyCanvas(new FakeScreen(&destroyed)), 0);
    EXPECT_TRUE(destroyed);

    ImpostorCanvas impostor;
    EXPECT_EQ(DestroyCanvas(&impostor), 1);
    RecordingCanvas recording(Quads);
    EXPECT_EQ(DestroyCanvas(&recording), 1);

    // The typed deleters ignore canvases of another kind.
    ICanvas* sub = CreateSubCanvas(nullptr, Rect<int>(0, 0, 2, 2));
    // The image deleter leaves sub alive and leaves the recording canvas untouched, so only the
    // last call deletes sub.
    DeleteImageCanvas(sub);
    DeleteImageCanvas(&recording);
    DeleteSubCanvas(&impostor);
    DeleteSubCanvas(sub); // the sanitizer reports a leak or a double delete if either went wrong
}
} // namespace
