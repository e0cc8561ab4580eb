// One test scene drawn through the drawing helpers on any screen canvas:
// images plain, blended, tinted, faded, clipped, stretched and cut by a source
// rectangle, text, a rotated image, lines, circles, ellipses and sprites.
// The top band (SceneImageBand rows) holds only images and text, which both
// screen canvases draw alike; shapes and turned images lie below it.
#pragma once

#include "Graphics/DrawParams.h"
#include "Graphics/DrawingHelpers.h"
#include "Graphics/Font.h"
#include "Graphics/Image.h"
#include "Graphics/ImageRotationCache.h"
#include "Graphics/SpriteInstance.h"
#include "Graphics/TextDrawing.h"

#include <cmath>
#include <memory>

namespace Brantle::Graphics::Testing
{
constexpr int SceneImageBand = 150;

// Glyphs of 8 x 12 pixels: a frame with the character's low bits as bars.
class SceneFont : public Font
{
public:
    SceneFont() : m_sheet("SceneFont", 8 * 96, 12)
    {
        for (int c = 32; c < 128; ++c)
            for (int y = 1; y < 11; ++y)
                for (int x = 1; x < 7; ++x)
                {
                    const bool frame = x == 1 || x == 6 || y == 1 || y == 10;
                    const bool bar = x >= 2 && ((c >> (x - 2)) & 1);
                    if (c != 32 && (frame || bar))
                        m_sheet.SetPixel(8 * (c - 32) + x, y, 0xFFFFFFFFu);
                }
    }
    void GetGlyph(wchar_t c, Glyph* out) override
    {
        if (c < 32 || c >= 128)
            return;
        out->image = &m_sheet;
        out->sourceRect = Rect<int>(8 * (c - 32), 0, 8, 12);
    }
    int GetLineHeight() override { return 12; }
    int GetAdvance(wchar_t, wchar_t) override { return 9; }

private:
    Image m_sheet;
};

struct SceneImages
{
    SceneImages() : gradient("Gradient", 64, 64), disc("Disc", 64, 64)
    {
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x)
            {
                gradient.SetPixel(x, y,
                                  0xFF000080u | static_cast<std::uint32_t>(x * 4) << 16 |
                                      static_cast<std::uint32_t>(y * 4) << 8);
                const int dx = x - 32;
                const int dy = y - 32;
                disc.SetPixel(x, y, dx * dx + dy * dy < 28 * 28 ? 0xFFE0C020u : 0x00000000u);
            }
        // Opaque, but with alpha: the turned frames of the software canvas blend their corners.
        gradient.SetHasAlpha(true);
        disc.SetKeyedAlpha(true);
        gradient.SetRotationCache(std::make_unique<ImageRotationCache>(16));
    }
    Image gradient;
    Image disc;
    SceneFont font;
};

inline void DrawScene(ICanvas* canvas, SceneImages& images)
{
    DrawParams base;
    DrawParams p = base;
    p.color = ColorF(0.15f, 0.2f, 0.3f, 1.0f);
    DrawFilledRect(Rect<int>(0, 0, 800, 600), p, canvas);

    DrawImage(&images.gradient, 20, 20, base, canvas);
    DrawImage(&images.disc, 100, 20, base, canvas);
    p = base;
    p.imageColor = ColorF(1.0f, 0.5f, 0.5f, 1.0f);
    DrawImage(&images.gradient, 180, 20, p, canvas);
    p = base;
    p.imageColor = ColorF(1.0f, 1.0f, 1.0f, 0.5f);
    DrawImage(&images.gradient, 260, 20, p, canvas);
    p = base;
    p.SetClipRect(340, 20, 32, 64);
    DrawImage(&images.gradient, 340, 20, p, canvas);
    p = base;
    p.SetSourceRect(Rect<int>(16, 16, 32, 32));
    DrawImage(&images.gradient, 420, 20, p, canvas);
    DrawStretchedImage(&images.disc, Rect<int>(480, 20, 128, 64), base, canvas);

    p = base;
    p.font = &images.font;
    p.color = ColorF(1.0f, 0.9f, 0.2f, 1.0f);
    DrawText(L"QUILLBECK 0123456789", 20, 110, p, canvas);

    DrawRotatedImage(&images.gradient, 40, 200, Angle(Angle::Pi / 2), base, canvas);
    DrawRotatedImage(&images.gradient, 160, 200, Angle(Angle::Pi / 6), base, canvas);
    p = base;
    p.color = ColorF(0.2f, 1.0f, 0.4f, 1.0f);
    DrawLine(300, 200, 500, 260, p, canvas);
    DrawRectOutline(Rect<int>(300, 280, 120, 40), p, canvas);
    p.color = ColorF(1.0f, 0.4f, 0.8f, 1.0f);
    DrawFilledCircle(600, 240, 30, p, canvas);
    DrawLineCircle(700, 240, 30, p, canvas);
    DrawFilledEllipse(Rect<float>(40, 380, 160, 60), p, canvas);
    DrawLineEllipse(Rect<float>(240, 380, 160, 60), p, canvas);

    SpriteInstance sprites[3];
    for (int i = 0; i < 3; ++i)
    {
        sprites[i].position = Vector2<float>(500.0f + 90.0f * i, 420.0f);
        sprites[i].scale = Vector2<float>(1.0f + 0.25f * i, 1.0f + 0.25f * i);
        sprites[i].colour = ColorF(1.0f, 1.0f - 0.3f * i, 1.0f, 1.0f);
    }
    DrawSprites(&images.disc, 3, sprites, sizeof(SpriteInstance), base, canvas);
}
} // namespace Brantle::Graphics::Testing
