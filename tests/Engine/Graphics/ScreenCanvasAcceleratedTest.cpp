/*
 * Tests the hardware-accelerated screen canvas against a recording display fake. The tests check
 * which canvas interfaces it offers and how rectangles, lines, images, strips, text, circles,
 * ellipses and sprites turn into recorded device calls, down to their vertices, indices, colours,
 * texture coordinates and clipping. AcceleratedFixture initialises an 800x600 window, builds the
 * canvas over it and holds one DrawParams that each test adjusts; Geometry() lists the recorded
 * calls named "Geometry". The checked return values are 0 when something is drawn, 1 when nothing
 * is drawn, and the device's result when the device fails.
 */
#include "Graphics/ScreenCanvasAccelerated.h"

#include "Base/Log.h"
#include "Engine/Graphics/CanvasFakes.h"
#include "Engine/Graphics/DisplayFakes.h"
#include "Engine/Graphics/ImageTestHelpers.h"
#include "Graphics/DrawParams.h"
#include "Graphics/DrawingHelpers.h"
#include "Graphics/SpriteInstance.h"
#include "Graphics/TextDrawing.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Brantle::Graphics
{
namespace
{
using Platform::RenderVertex;
using Testing::DeviceCall;

struct AcceleratedFixture : Testing::DisplayFixture
{
    AcceleratedFixture()
    {
        display->InitWindowed(800, 600);
        canvas = std::make_unique<cScreenCanvasAccelerated>(display.get());
    }
    const std::vector<const DeviceCall*> Geometry() const { return recording->Calls("Geometry"); }

    std::unique_ptr<cScreenCanvasAccelerated> canvas;
    DrawParams params;
};

TEST(ScreenCanvasAcceleratedTest, OffersItsCapabilities)
{
    AcceleratedFixture f;
    void* out = nullptr;
    for (const char* name : {"IScreen", "ICanvas", "IQuadDrawingCanvas", "ILineDrawingCanvas",
                             "ITextDrawingCanvas", "IEllipseDrawingCanvas", "ISpriteDrawingCanvas"})
        EXPECT_TRUE(f.canvas->QueryInterface(InternedName(name), &out)) << name;
    out = nullptr;
    // A refused query leaves out null.
    EXPECT_FALSE(f.canvas->QueryInterface(InternedName("IPixelSettingCanvas"), &out));
    EXPECT_EQ(out, nullptr);
    InternedName id;
    EXPECT_STREQ(QueryCanvas<ISpriteDrawingCanvas>(f.canvas.get())->GetTypeId(&id)->c_str(),
                 "ScreenCanvasD3D");
    // The bounds match the 800x600 window.
    EXPECT_EQ(*QueryCanvas<ILineDrawingCanvas>(f.canvas.get())->GetBounds(), Rect<int>(0, 0, 800, 600));
}

TEST(ScreenCanvasAcceleratedTest, FilledRectanglesAndLines)
{
    AcceleratedFixture f;
    // 0.003*255 = 0.765, so the alpha byte becomes 0 and the filled rectangle is skipped.
    f.params.color = ColorF(1, 0, 0, 0.003f); // alpha truncates to 0
    EXPECT_EQ(f.canvas->DrawFilledRect(Rect<float>(1, 2, 3, 4), f.params), 1);
    EXPECT_EQ(f.canvas->DrawLine(0, 0, 5, 5, f.params), 0); // a line in that colour is still drawn
    ASSERT_EQ(f.recording->Calls("Lines").size(), 1u);
    // The line keeps the zero alpha in its colour: 0x00 followed by red.
    EXPECT_EQ(f.recording->Calls("Lines")[0]->argb, 0x00FF0000u);
    EXPECT_TRUE(f.Geometry().empty());

    f.params.color = ColorF(0, 1, 0, 1);
    EXPECT_EQ(f.canvas->DrawFilledRect(Rect<int>(1, 2, 3, 4), f.params), 0);
    // An untextured quad is four vertices drawn as two triangles through six indices.
    const DeviceCall& quad = *f.Geometry().at(0);
    EXPECT_EQ(quad.texture, nullptr);
    ASSERT_EQ(quad.vertices.size(), 4u);
    EXPECT_EQ(quad.indices.size(), 6u);
    // No half-pixel shift.
    EXPECT_EQ(quad.vertices[0].x, 1.0f);
    EXPECT_EQ(quad.vertices[0].y, 2.0f);
    // Vertex 3 is the far corner: x 1+3 = 4 and y 2+4 = 6.
    EXPECT_EQ(quad.vertices[3].x, 4.0f);
    EXPECT_EQ(quad.vertices[3].y, 6.0f);
    EXPECT_EQ(quad.vertices[0].argb, 0xFF00FF00u);

    // The device failure is returned as -1 and logged with its code.
    f.recording->drawResult = -1;
    Log::Capture log;
    EXPECT_EQ(f.canvas->DrawFilledRect(Rect<int>(1, 2, 3, 4), f.params), -1);
    EXPECT_TRUE(log.Contains("cScreenCanvasD3D::DrawFilledRect - DrawPrimitive returned 0x80004005"));
}

TEST(ScreenCanvasAcceleratedTest, ImagesAreCutByTheClipNeverScaled)
{
    AcceleratedFixture f;
    auto image = Testing::MakeImage(10, 10, std::vector<std::uint32_t>(100, 0xFFFFFFFFu));
    // The clip ends at x 105, so an image at x 100 keeps 5 of its 10 columns. The texture is cut
    // at u 0.5 instead of being squeezed.
    f.params.SetClipRect(0, 0, 105, 600);
    ASSERT_EQ(f.canvas->DrawImage(image.get(), 100, 50, f.params), 0);
    const DeviceCall& quad = *f.Geometry().at(0);
    EXPECT_EQ(quad.vertices[0].x, 100.0f);
    EXPECT_EQ(quad.vertices[3].x, 105.0f);     // only the inner half
    EXPECT_FLOAT_EQ(quad.vertices[3].u, 0.5f); // of the texture: 1:1
    EXPECT_FLOAT_EQ(quad.vertices[3].v, 1.0f);

    EXPECT_EQ(f.canvas->DrawImage(image.get(), 200, 50, f.params), 1); // wholly outside
    // A null image, like one outside the clip, returns 1 and records no geometry.
    EXPECT_EQ(f.canvas->DrawImage(static_cast<Image*>(nullptr), 0, 0, f.params), 1);
    EXPECT_EQ(f.Geometry().size(), 1u);

    // A source rectangle picks its part of the texture.
    DrawParams source;
    // A source rectangle starting at (2, 4) in a 10x10 image begins the texture at u 0.2, v 0.4.
    source.SetSourceRect(Rect<int>(2, 4, 5, 5));
    ASSERT_EQ(f.canvas->DrawImage(image.get(), 0, 0, source), 0);
    EXPECT_FLOAT_EQ(f.Geometry().back()->vertices[0].u, 0.2f);
    EXPECT_FLOAT_EQ(f.Geometry().back()->vertices[0].v, 0.4f);
}

TEST(ScreenCanvasAcceleratedTest, RotatedImages)
{
    AcceleratedFixture f;
    auto image = Testing::MakeImage(4, 2, std::vector<std::uint32_t>(8, 0xFFFFFFFFu));
    ASSERT_EQ(f.canvas->DrawRotatedImage(image.get(), 50, 50, Angle(Angle::TwoPi), f.params), 0);
    // The 4x2 image centred at (50, 50) starts at 50-2 and 50-1.
    EXPECT_EQ(f.Geometry().back()->vertices[0].x, 48.0f); // a full turn is the plain image, centred
    EXPECT_EQ(f.Geometry().back()->vertices[0].y, 49.0f);
    EXPECT_FALSE(f.Geometry().back()->clipped);

    const Rect<int> before = f.display->GetRequestedClipRect();
    f.params.SetClipRect(10, 20, 100, 100);
    ASSERT_EQ(f.canvas->DrawRotatedImage(image.get(), 50, 50, Angle(Angle::Pi / 2), f.params), 0);
    const DeviceCall& turned = *f.Geometry().back();
    // A turned quad cannot be cut like a plain one, so the clip is handed to the device for that
    // call.
    EXPECT_TRUE(turned.clipped); // the device clips the turned quad
    EXPECT_EQ(turned.clip, Rect<int>(10, 20, 100, 100));
    // Turned a quarter clockwise, the corner offset (-2, -1) becomes (1, -2), which lands at (51,
    // 48).
    EXPECT_NEAR(turned.vertices[0].x, 51.0f, 1e-4); // top-left (-2, -1) turned clockwise
    EXPECT_NEAR(turned.vertices[0].y, 48.0f, 1e-4);
    // The display's requested clip is left as it was before the turned draw.
    EXPECT_EQ(f.display->GetRequestedClipRect(), before);

    // The next drawing leaves the clip again.
    f.canvas->DrawFilledRect(Rect<int>(0, 0, 1, 1), DrawParams());
    EXPECT_FALSE(f.Geometry().back()->clipped);
    f.params.SetClipRect(900, 900, 10, 10);
    // A clip far outside the turned image draws nothing.
    EXPECT_EQ(f.canvas->DrawRotatedImage(image.get(), 50, 50, Angle(1.0f), f.params), 1);
}

TEST(ScreenCanvasAcceleratedTest, ImageStripNeedsPairs)
{
    AcceleratedFixture f;
    auto image = Testing::MakeImage(2, 2, std::vector<std::uint32_t>(4, 0xFFFFFFFFu));
    const Vector2<float> points[6] = {{0, 0}, {0, 10}, {10, 0}, {10, 10}, {20, 0}, {20, 10}};
    // Two points, and the odd count of five, both draw nothing.
    EXPECT_EQ(f.canvas->DrawImageStrip(image.get(), 2, points, f.params), 1);
    EXPECT_EQ(f.canvas->DrawImageStrip(image.get(), 5, points, f.params), 1);
    EXPECT_TRUE(f.Geometry().empty());

    f.params.color = ColorF(1, 1, 1, 1.0f);
    f.params.color2 = ColorF(1, 0, 0, 0.0f);
    // Six points form three pairs, and so four triangles and twelve indices.
    ASSERT_EQ(f.canvas->DrawImageStrip(image.get(), 6, points, f.params), 0);
    const DeviceCall& strip = *f.Geometry().at(0);
    EXPECT_EQ(strip.indices.size(), 12u); // four triangles
    // The colours run from color2 at the first pair to color at the last. 0.5*255 = 127.5
    // truncates to 127 at the middle pair.
    EXPECT_EQ(strip.vertices[0].argb, 0x00FF0000u);
    EXPECT_EQ(strip.vertices[2].argb >> 24, 127u); // halfway, truncated
    EXPECT_EQ(strip.vertices[5].argb, 0xFFFF0000u);
    EXPECT_FLOAT_EQ(strip.vertices[2].u, 0.9f);
    EXPECT_FLOAT_EQ(strip.vertices[1].v, 1.0f);
}

TEST(ScreenCanvasAcceleratedTest, TextIsBatchedPerSheetAndHundredQuads)
{
    AcceleratedFixture f;
    Testing::FakeFont font;
    f.params.font = &font;
    const std::wstring text(250, L'A');
    // 250 glyphs go out in batches of 100 quads: 600, 600 and then 300 indices.
    ASSERT_EQ(f.canvas->DrawText(text.c_str(), 0, 0, f.params), 0);
    const auto calls = f.Geometry();
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0]->indices.size(), 600u);
    EXPECT_EQ(calls[1]->indices.size(), 600u);
    EXPECT_EQ(calls[2]->indices.size(), 300u);
    // The third batch starts with glyph index 200, which sits at x 2000.
    EXPECT_EQ(calls[2]->vertices[0].x, 2000.0f); // the 201st glyph
    // An empty string is drawn successfully, with a return of 0.
    EXPECT_EQ(f.canvas->DrawText(L"", 0, 0, f.params), 0);

    // Alternating sheets flush at every change.
    Testing::FakeFont other;
    // Letter a takes its glyph from font and every other letter from other, so consecutive glyphs
    // alternate between the two fonts.
    struct TwoSheets : Font
    {
        Font* a;
        Font* b;
        void GetGlyph(wchar_t c, Glyph* out) override { (c == L'a' ? a : b)->GetGlyph(L'A', out); }
        int GetLineHeight() override { return 12; }
        int GetAdvance(wchar_t, wchar_t) override { return 10; }
    } both;
    both.a = &font;
    both.b = &other;
    f.params.font = &both;
    f.recording->calls.clear();
    ASSERT_EQ(f.canvas->DrawText(L"abab", 0, 0, f.params), 0);
    EXPECT_EQ(f.Geometry().size(), 4u);

    // Glyphs are cut to the clip rectangle like images.
    f.params.font = &font;
    // Two glyphs still share one call (12 indices). The second glyph's last vertex is cut to the
    // clip's right edge at x 15.
    f.params.SetClipRect(0, 0, 15, 600);
    f.recording->calls.clear();
    ASSERT_EQ(f.canvas->DrawText(L"AA", 0, 0, f.params), 0);
    ASSERT_EQ(f.Geometry().size(), 1u);
    EXPECT_EQ(f.Geometry()[0]->indices.size(), 12u);
    EXPECT_EQ(f.Geometry()[0]->vertices[7].x, 15.0f);
}

TEST(ScreenCanvasAcceleratedTest, CirclesAndEllipses)
{
    AcceleratedFixture f;
    f.params.SetClipRect(100, 100, 50, 50);
    // Centre 90 with radius 10 reaches x 100, the clip's left edge.
    EXPECT_EQ(f.canvas->DrawLineCircle(90, 125, 10, f.params), 0); // touches the clip by one pixel
    EXPECT_EQ(f.canvas->DrawLineCircle(80, 125, 10, f.params), 1); // wholly outside
    ASSERT_EQ(f.recording->Calls("Lines").size(), 1u);
    const DeviceCall& outline = *f.recording->Calls("Lines")[0];
    // The outline starts at (centre x + radius, centre y) = (100, 125) and ends back at x 100.
    EXPECT_EQ(outline.points.front(), Vector2<float>(100, 125));
    EXPECT_NEAR(outline.points.back().x, 100.0f, 1e-4); // the outline closes

    DrawParams plain;
    ASSERT_EQ(f.canvas->DrawFilledEllipse(Rect<float>(0, 0, 100.0f, 99.6f), plain), 0); // a circle of 50
    const DeviceCall& fan = *f.Geometry().back();
    EXPECT_EQ(fan.vertices[0].x, 50.0f);
    // The fan starts at the centre (50) and its first rim point is at x 100.
    EXPECT_EQ(fan.vertices[1].x, 100.0f);
    EXPECT_EQ(fan.vertices.size(), fan.vertices.size() / 4 * 4 + 2);

    ASSERT_EQ(f.canvas->DrawLineEllipse(Rect<float>(0, 0, 100, 50), plain), 0);
    const DeviceCall& points = *f.recording->Calls("Points").back();
    // The line ellipse is sent as points, starting at the right end of its horizontal axis: (100,
    // 25).
    EXPECT_EQ(points.points.front(), Vector2<float>(100, 25));
    plain.color.a = 0.0f;
    // Zero alpha skips the filled circle.
    EXPECT_EQ(f.canvas->DrawFilledCircle(50, 50, 10, plain), 1);
}

TEST(ScreenCanvasAcceleratedTest, SpritesGoOutInOneCall)
{
    AcceleratedFixture f;
    auto image = Testing::MakeImage(4, 2, std::vector<std::uint32_t>(8, 0xFFFFFFFFu));
    SpriteInstance sprites[3];
    for (int i = 0; i < 3; ++i)
    {
        sprites[i].position = Vector2<float>(10.0f * i, 5);
        sprites[i].colour = ColorF(1, 0, 0, 1);
    }
    sprites[1].scale = Vector2<float>(2, 2);
    f.params.imageColor = ColorF(1, 1, 1, 0.5f);
    // The stride lets the canvas step through the sprite array by its element size.
    ASSERT_EQ(f.canvas->DrawSprites(image.get(), 3, sprites, sizeof(SpriteInstance), f.params), 0);
    ASSERT_EQ(f.Geometry().size(), 1u);
    const DeviceCall& batch = *f.Geometry()[0];
    EXPECT_EQ(batch.vertices.size(), 12u);
    // Each sprite takes four vertices, so the second sprite's first index is 4.
    EXPECT_EQ(batch.indices[6], 4);
    // The second sprite is 4 wide, scaled by 2 to 8, and centred on x 10, so it starts at 10 - 4 =
    // 6.
    EXPECT_EQ(batch.vertices[4].x, 6.0f); // 10 - 8 / 2
    // The sprite's red is combined with imageColor's alpha of 0.5, which truncates to 0x7F.
    EXPECT_EQ(batch.vertices[0].argb, 0x7FFF0000u);

    // An empty batch is drawn (0) without a call; a missing image is nothing to draw.
    EXPECT_EQ(f.canvas->DrawSprites(image.get(), 0, sprites, sizeof(SpriteInstance), f.params), 0);
    // A missing image returns 1 even when the count is zero.
    EXPECT_EQ(f.canvas->DrawSprites(nullptr, 0, sprites, sizeof(SpriteInstance), f.params), 1);
    EXPECT_EQ(f.Geometry().size(), 1u);
}
} // namespace
} // namespace Brantle::Graphics
