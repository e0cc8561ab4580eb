// Draws a test scene through an image canvas and writes it to
// <build>/artifacts/pixel-scene.png for a person to look at:
//   rows 1 and 2: the seven blit modes, opaque and faded to half, over a checkerboard
//                 (0 whole-target copy, 1 row copy, 2 colour key, 3 alpha blend,
//                  4 tint, 5 tint with key, 6 tint with alpha);
//   row 3: stretched, scaled and source-rectangle images; the fourth is drawn
//          faded but shows opaque: a stretched image without alpha is stored
//          unblended on the software canvases, its fade only in the alpha byte;
//   row 4: an image rotated in steps through its rotation cache;
//   row 5: circles and ellipses, outlined and filled, from radius 0.5 up;
//   row 6: a fan of lines, blended lines and rectangle outlines.
#include "Engine/Graphics/PngWriter.h"

#include "Graphics/DrawParams.h"
#include "Graphics/DrawingHelpers.h"
#include "Graphics/Image.h"
#include "Graphics/ImageCanvas.h"
#include "Graphics/ImageRotationCache.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>

using namespace Brantle;
using namespace Brantle::Graphics;

namespace
{
constexpr int Size = 48;
constexpr int Pitch = 80; // column spacing of the blit-mode rows
constexpr std::uint32_t Dark = 0xFF505050;
constexpr std::uint32_t Light = 0xFF8C8C8C;

// The checkerboard's colour at (x, y): cells of 12 pixels.
std::uint32_t CheckerAt(int x, int y)
{
    return ((x / 12 + y / 12) % 2) ? Light : Dark;
}

std::uint32_t CheckerGradient(int x, int y)
{
    return 0xFF000000u | static_cast<std::uint32_t>(x * 255 / (Size - 1)) << 16 |
           static_cast<std::uint32_t>(y * 255 / (Size - 1)) << 8 | 0xC8u;
}

// A colour gradient, opaque, without alpha information.
std::unique_ptr<Image> MakeOpaque()
{
    auto image = std::make_unique<Image>("opaque", Size, Size);
    for (int y = 0; y < Size; ++y)
        for (int x = 0; x < Size; ++x)
            image->SetPixel(x, y, ((x / 6 + y / 6) % 2) ? CheckerGradient(x, y) : 0xFFFFF0D0);
    image->SetHasAlpha(false);
    return image;
}

// The gradient in a disc with a hard edge: alpha only 0 or 255.
std::unique_ptr<Image> MakeKeyed()
{
    auto image = std::make_unique<Image>("keyed", Size, Size);
    for (int y = 0; y < Size; ++y)
        for (int x = 0; x < Size; ++x)
        {
            const float d = std::hypot(x - 23.5f, y - 23.5f);
            image->SetPixel(x, y, d < 22.0f ? CheckerGradient(x, y) : 0x00000000u);
        }
    image->SetKeyedAlpha(true);
    return image;
}

// The gradient with alpha falling smoothly from the centre to the edge.
std::unique_ptr<Image> MakeBall()
{
    auto image = std::make_unique<Image>("ball", Size, Size);
    for (int y = 0; y < Size; ++y)
        for (int x = 0; x < Size; ++x)
        {
            const float d = std::hypot(x - 23.5f, y - 23.5f);
            const float a = d >= 24.0f ? 0.0f : 1.0f - d / 24.0f;
            const std::uint32_t alpha = static_cast<std::uint32_t>(std::min(255.0f, a * 2.0f * 255.0f));
            image->SetPixel(x, y, (CheckerGradient(x, y) & 0x00FFFFFFu) | alpha << 24);
        }
    return image;
}

// An opaque card with a border and a notch on top, so its turn shows.
std::unique_ptr<Image> MakeCard()
{
    auto image = std::make_unique<Image>("card", 56, 28);
    for (int y = 0; y < 28; ++y)
        for (int x = 0; x < 56; ++x)
        {
            const bool border = x < 3 || y < 3 || x >= 53 || y >= 25;
            const bool notch = x >= 24 && x < 32 && y < 10;
            image->SetPixel(x, y, border ? 0xFF202080 : notch ? 0xFFE03030 : 0xFFF0E0A0);
        }
    return image;
}

class PixelSceneTest : public testing::Test
{
protected:
    PixelSceneTest() : m_scene("scene", 720, 600), m_canvas(&m_scene) {}

    void Checkerboard()
    {
        DrawParams params;
        params.flags = 0;
        for (int y = 0; y < m_scene.GetHeight(); y += 12)
            for (int x = 0; x < m_scene.GetWidth(); x += 12)
            {
                params.SetColor(CheckerAt(x, y) == Light ? ColorF(0.55f, 0.55f, 0.55f)
                                                         : ColorF(0.314f, 0.314f, 0.314f));
                DrawFilledRect(Rect<int>(x, y, 12, 12), params, &m_canvas);
            }
    }

    Image m_scene;
    cImageCanvas m_canvas;
};

TEST_F(PixelSceneTest, WritesAPictureOfEveryDrawingKind)
{
    Checkerboard();
    auto opaque = MakeOpaque();
    auto keyed = MakeKeyed();
    auto ball = MakeBall();
    auto card = MakeCard();
    const ColorF tint(1.0f, 0.55f, 0.2f);

    for (int faded = 0; faded < 2; ++faded)
    {
        const float alpha = faded ? 0.5f : 1.0f;
        const int y = 16 + faded * 72;
        DrawParams plain;
        plain.flags = 0;
        plain.SetImageColor(ColorF(1, 1, 1, alpha));
        DrawParams blend;
        blend.SetImageColor(ColorF(1, 1, 1, alpha));
        DrawParams tinted = plain;
        tinted.SetImageColor(ColorF(tint.r, tint.g, tint.b, alpha));
        DrawParams tintedBlend = blend;
        tintedBlend.SetImageColor(ColorF(tint.r, tint.g, tint.b, alpha));

        // Mode 0 needs a target of the image's own size: a tile of the
        // checkerboard's dark grey, then the tile into the scene.
        Image tile("tile", Size, Size);
        cImageCanvas tileCanvas(&tile);
        DrawParams fill;
        fill.SetColor(ColorF(0.314f, 0.314f, 0.314f)).flags = 0;
        ASSERT_EQ(tileCanvas.DrawFilledRect(Rect<int>(0, 0, Size, Size), fill), 0);
        ASSERT_EQ(DrawImage(opaque.get(), 0, 0, plain, &tileCanvas), 0);
        tile.SetHasAlpha(false);

        ASSERT_EQ(DrawImage(&tile, 16 + 0 * Pitch, y, DrawParams(), &m_canvas), 0);
        ASSERT_EQ(DrawImage(opaque.get(), 16 + 1 * Pitch, y, plain, &m_canvas), 0);
        ASSERT_EQ(DrawImage(keyed.get(), 16 + 2 * Pitch, y, blend, &m_canvas), 0);
        ASSERT_EQ(DrawImage(ball.get(), 16 + 3 * Pitch, y, blend, &m_canvas), 0);
        ASSERT_EQ(DrawImage(opaque.get(), 16 + 4 * Pitch, y, tinted, &m_canvas), 0);
        ASSERT_EQ(DrawImage(keyed.get(), 16 + 5 * Pitch, y, tintedBlend, &m_canvas), 0);
        ASSERT_EQ(DrawImage(ball.get(), 16 + 6 * Pitch, y, tintedBlend, &m_canvas), 0);
        // The keyed image without the blend flag: its transparent corners are copied.
        ASSERT_EQ(DrawImage(keyed.get(), 16 + 7 * Pitch, y, plain, &m_canvas), 0);
    }

    // Row 3: stretched and scaled, opaque and faded, and a source rectangle.
    {
        const int y = 160;
        DrawParams params;
        ASSERT_EQ(DrawStretchedImage(ball.get(), Rect<int>(16, y, 112, 56), params, &m_canvas), 0);
        ASSERT_EQ(DrawStretchedImage(keyed.get(), Rect<int>(144, y, 28, 84), params, &m_canvas), 0);
        ASSERT_EQ(DrawScaledImage(opaque.get(), 1.5f, 1.5f, 192, y, params, &m_canvas), 0);
        DrawParams faded;
        faded.SetImageColor(ColorF(1, 1, 1, 0.5f));
        ASSERT_EQ(DrawStretchedImage(opaque.get(), Rect<int>(280, y, 96, 72), faded, &m_canvas), 0);
        DrawParams source;
        source.SetSourceRect(Rect<int>(12, 12, 24, 24));
        ASSERT_EQ(DrawStretchedImage(opaque.get(), Rect<int>(400, y, 72, 72), source, &m_canvas), 0);
        ASSERT_EQ(DrawImage(opaque.get(), 496, y, source, &m_canvas), 0);
        DrawParams shrunk;
        shrunk.SetImageColor(ColorF(0.3f, 1.0f, 0.4f));
        ASSERT_EQ(DrawStretchedImage(ball.get(), Rect<int>(544, y, 24, 24), shrunk, &m_canvas), 0);
        ASSERT_EQ(DrawStretchedImage(ball.get(), Rect<int>(576, y, 128, 84), shrunk, &m_canvas), 0);
    }

    // Row 4: the card turned in steps of 30 degrees about its centre.
    card->SetRotationCache(std::make_unique<ImageRotationCache>(36));
    for (int i = 0; i < 9; ++i)
    {
        DrawParams params;
        params.SetHAlign(1).SetVAlign(1);
        ASSERT_EQ(DrawRotatedImage(card.get(), 52.0f + i * 76.0f, 300, Angle::FromDegrees(i * 30.0f), params,
                                   &m_canvas),
                  0);
    }

    // Row 5: circles and ellipses.
    {
        DrawParams params;
        params.SetColor(ColorF(1.0f, 0.9f, 0.2f));
        const float radii[] = {0.5f, 1.0f, 2.0f, 4.0f, 8.0f, 16.0f, 26.0f};
        float x = 24;
        for (float r : radii)
        {
            ASSERT_EQ(DrawLineCircle(x, 380, r, params, &m_canvas), 0);
            ASSERT_EQ(DrawFilledCircle(x, 440, r, params, &m_canvas), 0);
            x += 2 * r + 20;
        }
        params.SetColor(ColorF(0.3f, 0.9f, 1.0f));
        ASSERT_EQ(DrawLineEllipse(Rect<float>(400, 350, 120, 50), params, &m_canvas), 0);
        ASSERT_EQ(DrawFilledEllipse(Rect<float>(400, 415, 120, 50), params, &m_canvas), 0);
        params.SetColor(ColorF(1.0f, 0.4f, 0.8f));
        ASSERT_EQ(DrawLineEllipse(Rect<float>(540, 345, 40, 120), params, &m_canvas), 0);
        ASSERT_EQ(DrawFilledEllipse(Rect<float>(600, 345, 40, 120), params, &m_canvas), 0);
        // Clipped to a band: only its middle third shows.
        params.SetClipRect(650, 385, 60, 40);
        ASSERT_EQ(DrawFilledCircle(680, 405, 28, params, &m_canvas), 0);
    }

    // Row 6: a fan of lines (drawn pixel by pixel), blended lines and outlines.
    {
        DrawParams params;
        params.flags = 0;
        for (int i = 0; i <= 12; ++i)
        {
            const float a = Angle::Pi * static_cast<float>(i) / 12.0f;
            params.SetColor(ColorF(1.0f - i / 12.0f, i / 12.0f, 0.5f));
            ASSERT_EQ(DrawLine(110, 590, 110 + 95 * std::cos(a), 590 - 95 * std::sin(a), params, &m_canvas),
                      0);
        }
        DrawParams blended;
        blended.SetColor(ColorF(1.0f, 1.0f, 1.0f, 0.5f));
        for (int i = 0; i < 8; ++i)
            ASSERT_EQ(DrawLine(240, 500.0f + i * 12, 460, 520.0f + i * 8, blended, &m_canvas), 0);
        DrawParams outline;
        outline.SetColor(ColorF(0.2f, 1.0f, 0.3f));
        ASSERT_EQ(DrawRectOutline(Rect<int>(490, 500, 100, 80), outline, &m_canvas), 0);
        ASSERT_EQ(DrawRectOutline(Rect<int>(510, 520, 60, 40), outline, &m_canvas), 0);
        DrawParams see;
        see.SetColor(ColorF(0.2f, 0.3f, 1.0f, 0.6f));
        ASSERT_EQ(DrawFilledRect(Rect<int>(610, 500, 90, 80), see, &m_canvas), 0);
    }

    // Spot checks of the picture itself.
    // Mode 1 copies exactly; mode 3 copies an opaque centre exactly.
    EXPECT_EQ(m_scene.GetPixel(16 + Pitch + 7, 16 + 7), opaque->GetPixel(7, 7));
    EXPECT_EQ(m_scene.GetPixel(16 + 3 * Pitch + 24, 16 + 24), ball->GetPixel(24, 24) | 0xFF000000u);
    // The key skips the corner: the checkerboard shows.
    const std::uint32_t corner = m_scene.GetPixel(16 + 2 * Pitch, 16);
    EXPECT_TRUE(corner == Dark || corner == Light);
    // Without the blend flag the transparent corner is copied.
    EXPECT_EQ(m_scene.GetPixel(16 + 7 * Pitch, 16), 0u);
    // Faded: d + (s - d) * 127 / 255 over the checkerboard.
    const int fadedX = 16 + Pitch + 7;
    const int fadedY = 88 + 7;
    const int red = static_cast<int>((m_scene.GetPixel(fadedX, fadedY) >> 16) & 0xFF);
    const int sourceRed = static_cast<int>((opaque->GetPixel(7, 7) >> 16) & 0xFF);
    const int backRed = static_cast<int>((CheckerAt(fadedX, fadedY) >> 16) & 0xFF);
    EXPECT_EQ(red, backRed + (sourceRed - backRed) * 127 / 255);
    // The filled circle of radius 16 (centre x 155), and the clipped circle
    // only inside its band.
    EXPECT_EQ(m_scene.GetPixel(155, 440), 0xFFFFE533u);
    EXPECT_EQ(m_scene.GetPixel(680, 405), 0xFFFF66CCu);
    const std::uint32_t aboveBand = m_scene.GetPixel(680, 384);
    EXPECT_TRUE(aboveBand == Dark || aboveBand == Light);

    const std::filesystem::path folder = std::filesystem::path(QUILLBECK_BINARY_DIR) / "artifacts";
    std::filesystem::create_directories(folder);
    std::string error;
    ASSERT_TRUE(Brantle::Graphics::Testing::WritePng((folder / "pixel-scene.png").string(), m_scene, error))
        << error;
}
} // namespace
