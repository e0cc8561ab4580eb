// The screen canvas of an accelerated display: every primitive goes to the
// drawing device at once as one call (rectangles, images and glyphs as
// textured quads, circles and ellipses as triangle fans, lines and outlines
// through the device's lines and points, sprites as one indexed batch). The
// only batching is text: consecutive glyphs of one glyph sheet go out in one
// call of up to 100 quads.
//
// Offers IScreen, ICanvas, IQuadDrawingCanvas, ILineDrawingCanvas,
// ITextDrawingCanvas, IEllipseDrawingCanvas and ISpriteDrawingCanvas (type id
// "ScreenCanvasD3D"). Images reach the device through their textures, made on
// first use by the display. Positions are not shifted by half a pixel.
//
// Clipping: images and text are cut to params.clipRect in their texture
// coordinates (never scaled); a rotated image is clipped by the device;
// filled rectangles, stretched images and shapes are not clipped (a shape
// wholly outside the clip rectangle is skipped).
//
// A failed device call is logged (where a message is given) and returns -1;
// the frame goes on. Owned by the window, which deletes it before the display.
#pragma once

#include "Graphics/IEllipseDrawingCanvas.h"
#include "Graphics/ILineDrawingCanvas.h"
#include "Graphics/IQuadDrawingCanvas.h"
#include "Graphics/IScreen.h"
#include "Graphics/ISpriteDrawingCanvas.h"
#include "Graphics/ITextDrawingCanvas.h"

#include <cstdint>

namespace Brantle::Platform
{
struct RenderVertex;
}

namespace Brantle::Graphics
{
class CDisplay;
class TextureContainer;

class cScreenCanvasAccelerated : public IScreen,
                                 public IQuadDrawingCanvas,
                                 public ILineDrawingCanvas,
                                 public ITextDrawingCanvas,
                                 public IEllipseDrawingCanvas,
                                 public ISpriteDrawingCanvas
{
public:
    // Glyph quads per text call at most.
    static constexpr int TextBatchQuads = 100;
    // Sprites per device call at most; larger batches are split.
    static constexpr int SpriteBatchSize = 16384;

    // display must outlive the canvas.
    explicit cScreenCanvasAccelerated(CDisplay* display);
    ~cScreenCanvasAccelerated() override = default;
    cScreenCanvasAccelerated(const cScreenCanvasAccelerated&) = delete;
    cScreenCanvasAccelerated& operator=(const cScreenCanvasAccelerated&) = delete;

    static const InternedName& TypeId()
    {
        static const InternedName name("ScreenCanvasD3D");
        return name;
    }

    // ICanvas. The bounds are the back buffer's size, read on first use.
    InternedName* GetTypeId(InternedName* out) override;
    const Rect<int>* GetBounds() override;
    bool QueryInterface(InternedName name, void** out) override;

    // IScreen: nothing to do; the window brackets the frame with the display.
    int BeginFrame() override { return 0; }
    int EndFrame() override { return 0; }

    // IQuadDrawingCanvas
    int DrawFilledRect(const Rect<float>& rect, const DrawParams& params) override;
    int DrawFilledRect(const Rect<int>& rect, const DrawParams& params) override;
    int DrawImage(PalettizedImage* image, float x, float y, const DrawParams& params) override;
    int DrawImage(Image* image, float x, float y, const DrawParams& params) override;
    int DrawStretchedImage(PalettizedImage* image, const Rect<int>& dest, const DrawParams& params) override;
    int DrawStretchedImage(Image* image, const Rect<int>& dest, const DrawParams& params) override;
    int DrawRotatedImage(Image* image, float x, float y, Angle angle, const DrawParams& params) override;
    // The alpha runs from params.color2's at the first pair to params.color's
    // at the last. Fewer than 4 points or an odd count draws nothing (1).
    int DrawImageStrip(Image* image, int count, const Vector2<float>* points,
                       const DrawParams& params) override;

    // ILineDrawingCanvas
    int DrawLine(float x1, float y1, float x2, float y2, const DrawParams& params) override;

    // ITextDrawingCanvas: stops at the first failed batch and returns its result.
    int DrawText(const wchar_t* text, float x, float y, const DrawParams& params) override;

    // IEllipseDrawingCanvas
    int DrawLineCircle(float cx, float cy, float radius, const DrawParams& params) override;
    int DrawFilledCircle(float cx, float cy, float radius, const DrawParams& params) override;
    int DrawLineEllipse(const Rect<float>& bounds, const DrawParams& params) override;
    int DrawFilledEllipse(const Rect<float>& bounds, const DrawParams& params) override;

    // ISpriteDrawingCanvas
    int DrawSprites(Image* image, int count, const SpriteInstance* first, int strideBytes,
                    const DrawParams& params) override;

private:
    struct Limits
    {
        float left, top, right, bottom; // inclusive
    };

    TextureContainer* GetTexture(Image* image);
    TextureContainer* GetTexture(PalettizedImage* image);
    int DrawTexturedQuad(TextureContainer* texture, const Rect<float>& dest, const Rect<float>& source,
                         std::uint32_t argb);
    int DrawClippedImage(TextureContainer* texture, int width, int height, float x, float y,
                         const DrawParams& params, const char* message);
    int DrawStretched(TextureContainer* texture, int width, int height, const Rect<int>& dest,
                      const DrawParams& params);
    int DrawRotatedQuad(TextureContainer* texture, float x, float y, const Rect<float>& source, Angle angle,
                        std::uint32_t argb);
    int DrawTextInternal(TextureContainer* texture, const Platform::RenderVertex* vertices, int quads);
    Limits GetLimits(const DrawParams& params);
    int DrawCircle(float cx, float cy, float radius, const DrawParams& params, bool filled);
    int DrawEllipse(const Rect<float>& bounds, const DrawParams& params, bool filled);
    int Fail(const char* message);

    CDisplay* m_display;
    Rect<int> m_bounds;
};
} // namespace Brantle::Graphics
