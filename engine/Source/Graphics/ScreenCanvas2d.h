// The screen canvas of a display without acceleration: everything is drawn
// in software into a 32-bit ARGB frame in system memory (the blitters and the
// circle rasteriser), and once per frame the frame is converted into the
// screen's pixel layout (16-bit in four layouts, 24 or 32 bits), uploaded into
// a screen texture and copied to the back buffer.
//
// Offers ICanvas, IScreen, IQuadDrawingCanvas, IPixelSettingCanvas and
// IEllipseDrawingCanvas (type id "ScreenCanvas2d"); DrawImageStrip answers -2.
// Lines and text reach it through the helpers' fallbacks.
//
// The frame is uploaded only when something was drawn since BeginFrame (or
// after the device lost the screen texture); every frame copies the texture
// to the back buffer, since presenting does not keep it. Pixels set alone
// (SetPixel) do not count as drawing.
//
// Owned by the window, which deletes it before the display. UI thread only.
#pragma once

#include "Graphics/DisplayResource.h"
#include "Graphics/FrameConversion.h"
#include "Graphics/IEllipseDrawingCanvas.h"
#include "Graphics/IPixelSettingCanvas.h"
#include "Graphics/IQuadDrawingCanvas.h"
#include "Graphics/IScreen.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Brantle::Platform
{
class IRenderTexture;
}

namespace Brantle::Graphics
{
class CDisplay;
struct BlitTarget;

class cScreenCanvas2d : public IScreen,
                        public IQuadDrawingCanvas,
                        public IPixelSettingCanvas,
                        public IEllipseDrawingCanvas,
                        public DisplayResource
{
public:
    // A frame of width x height on display (which must outlive the canvas).
    // Throws engine_error when the screen texture cannot be made, so the
    // window's fallback runs.
    cScreenCanvas2d(CDisplay* display, int width, int height);
    ~cScreenCanvas2d() override;

    static const InternedName& TypeId()
    {
        static const InternedName name("ScreenCanvas2d");
        return name;
    }

    // ICanvas
    InternedName* GetTypeId(InternedName* out) override;
    const Rect<int>* GetBounds() override { return &m_bounds; }
    bool QueryInterface(InternedName name, void** out) override;

    // IScreen. EndFrame shows the frame; 0 (a failed lock is logged and the
    // frame skipped).
    int BeginFrame() override;
    int EndFrame() override;

    // IQuadDrawingCanvas. Filled rectangles are drawn only in fully opaque
    // colours (1 otherwise). A rotated image is drawn from its rotation cache,
    // or rotated on the spot with a one-time performance warning.
    int DrawFilledRect(const Rect<float>& rect, const DrawParams& params) override;
    int DrawFilledRect(const Rect<int>& rect, const DrawParams& params) override;
    int DrawImage(PalettizedImage* image, float x, float y, const DrawParams& params) override;
    int DrawImage(Image* image, float x, float y, const DrawParams& params) override;
    int DrawStretchedImage(PalettizedImage* image, const Rect<int>& dest, const DrawParams& params) override;
    int DrawStretchedImage(Image* image, const Rect<int>& dest, const DrawParams& params) override;
    int DrawRotatedImage(Image* image, float x, float y, Angle angle, const DrawParams& params) override;
    int DrawImageStrip(Image*, int, const Vector2<float>*, const DrawParams&) override { return -2; }

    // IPixelSettingCanvas
    int SetPixel(float x, float y, std::uint32_t argb) override;
    std::uint32_t GetPixel(float x, float y) override;

    // IEllipseDrawingCanvas: params.color stored as it is (no blending); 1 when
    // its alpha is below 0.5.
    int DrawLineCircle(float cx, float cy, float radius, const DrawParams& params) override;
    int DrawFilledCircle(float cx, float cy, float radius, const DrawParams& params) override;
    int DrawLineEllipse(const Rect<float>& bounds, const DrawParams& params) override;
    int DrawFilledEllipse(const Rect<float>& bounds, const DrawParams& params) override;

    // Something was drawn (the rectangle is not used).
    void MarkDirty(const Rect<int>* = nullptr) { m_dirty = true; }
    bool IsDirty() const { return m_dirty; }
    // The frame itself, width x height ARGB pixels.
    const std::uint32_t* GetFrame() const { return m_pixels.data(); }
    int GetDepth() const { return m_depth; }

    // DisplayResource: the screen texture goes with the device and is made
    // and filled again when it is back.
    void OnDeviceLost() override;
    void OnDeviceRestored() override;

private:
    BlitTarget GetTarget();
    bool CreateScreenBuffer();
    void ConvertFrame(unsigned char* bytes, int pitch);
    int DrawCircle(float cx, float cy, float radius, const DrawParams& params, bool filled);
    int DrawEllipse(const Rect<float>& bounds, const DrawParams& params, bool filled);

    Rect<int> m_bounds;
    CDisplay* m_display;
    std::unique_ptr<Platform::IRenderTexture> m_screenBuffer;
    int m_depth = 0;
    bool m_hasLayout16 = false;
    Layout16 m_layout16 = Layout16::Rgb555;
    std::vector<std::uint32_t> m_pixels;
    bool m_dirty = false;
    // The screen texture does not hold the frame (new, or made again after a loss).
    bool m_needsUpload = true;
};
} // namespace Brantle::Graphics
