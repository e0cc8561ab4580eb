// A canvas that draws into the pixels of an Image with the software blitters
// and rasterisers, so an image can be drawn into as into a screen (font glyph
// sheets, off-screen pictures). Whatever draws marks the image dirty, so its
// texture is refreshed before its next use on the device.
//
// Offers ICanvas, IQuadDrawingCanvas, IPixelSettingCanvas and
// IEllipseDrawingCanvas. Unsupported: DrawImage of a PalettizedImage and
// DrawImageStrip (-2); a PalettizedImage is drawn stretched only. Lines and
// text reach it through the helpers' fallbacks.
//
// The canvas does not own its image, which must outlive it; its bounds are the
// image's size when the canvas was made. A null image gives an empty canvas
// that draws nothing. Nothing throws. It is used on one thread at a time and
// touches only its own image.
#pragma once

#include "Graphics/IEllipseDrawingCanvas.h"
#include "Graphics/IPixelSettingCanvas.h"
#include "Graphics/IQuadDrawingCanvas.h"

namespace Brantle::Graphics
{
struct BlitTarget;

class cImageCanvas : public IQuadDrawingCanvas, public IPixelSettingCanvas, public IEllipseDrawingCanvas
{
public:
    explicit cImageCanvas(Image* image);
    ~cImageCanvas() override = default;
    cImageCanvas(const cImageCanvas&) = delete;
    cImageCanvas& operator=(const cImageCanvas&) = delete;

    static const InternedName& TypeId()
    {
        static const InternedName name("ImageCanvas");
        return name;
    }

    Image* GetImage() const { return m_image; }

    // ICanvas
    InternedName* GetTypeId(InternedName* out) override;
    const Rect<int>* GetBounds() override;
    bool QueryInterface(InternedName name, void** out) override;

    // IQuadDrawingCanvas. Filled rectangles store params.color, blended over
    // the pixel there when params set DrawParams::Blend. Images are blitted at
    // the integer parts of x and y. A rotated image needs a rotation cache on
    // the image (-2 without one): the cached frame nearest to the angle is
    // drawn centred on (x, y).
    int DrawFilledRect(const Rect<float>& rect, const DrawParams& params) override;
    int DrawFilledRect(const Rect<int>& rect, const DrawParams& params) override;
    int DrawImage(PalettizedImage* image, float x, float y, const DrawParams& params) override;
    int DrawImage(Image* image, float x, float y, const DrawParams& params) override;
    int DrawStretchedImage(PalettizedImage* image, const Rect<int>& dest, const DrawParams& params) override;
    int DrawStretchedImage(Image* image, const Rect<int>& dest, const DrawParams& params) override;
    int DrawRotatedImage(Image* image, float x, float y, Angle angle, const DrawParams& params) override;
    int DrawImageStrip(Image* image, int count, const Vector2<float>* points,
                       const DrawParams& params) override;

    // IPixelSettingCanvas
    int SetPixel(float x, float y, std::uint32_t argb) override;
    std::uint32_t GetPixel(float x, float y) override;

    // IEllipseDrawingCanvas. Shapes store params.color without blending and
    // draw nothing (1) when its alpha is below 0.5. A radius of exactly 0.5 sets
    // the centre pixel; others come from the integer outline tables.
    int DrawLineCircle(float cx, float cy, float radius, const DrawParams& params) override;
    int DrawFilledCircle(float cx, float cy, float radius, const DrawParams& params) override;
    int DrawLineEllipse(const Rect<float>& bounds, const DrawParams& params) override;
    int DrawFilledEllipse(const Rect<float>& bounds, const DrawParams& params) override;

private:
    BlitTarget GetTarget() const;
    Rect<int> GetVisible(const DrawParams& params) const;
    int DrawCircle(float cx, float cy, float radius, const DrawParams& params, bool filled);
    int DrawEllipse(const Rect<float>& bounds, const DrawParams& params, bool filled);

    Image* m_image;
    Rect<int> m_bounds;
};

// A new image canvas on image (see cImageCanvas); delete it with
// DeleteImageCanvas or DestroyCanvas.
ICanvas* CreateImageCanvas(Image* image);
// Deletes canvas when it is an image canvas; anything else is left alone.
void DeleteImageCanvas(ICanvas* canvas);
} // namespace Brantle::Graphics
