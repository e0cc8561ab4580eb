/*
 * Draws into the pixels of an Image through the canvas interfaces. Every shape is clipped to the
 * intersection of the image's bounds, taken when the canvas was made, and the clip rectangle in
 * the draw params. Rectangles and single pixels are written directly. Images go through the
 * blitters, and circles and ellipses through the rasterisers, all aimed at the BlitTarget built
 * from the image's pixel buffer. Each draw that returns 0 marks the image dirty. Results are 0
 * when drawn, 1 when there was nothing to draw, and -2 when the call is unsupported here.
 */
#include "Graphics/ImageCanvas.h"

#include "Graphics/ArgbPixel.h"
#include "Graphics/Blitter.h"
#include "Graphics/CircleOutlineCache.h"
#include "Graphics/CircleRasterizer.h"
#include "Graphics/DrawParams.h"
#include "Graphics/Image.h"
#include "Graphics/ImageRotationCache.h"

#include <cmath>

namespace Brantle::Graphics
{
// A null image gives 0 x 0 bounds, so every visible region is empty and the draw methods return 1.
cImageCanvas::cImageCanvas(Image* image)
    : m_image(image), m_bounds(0, 0, image ? image->GetWidth() : 0, image ? image->GetHeight() : 0)
{
}

InternedName* cImageCanvas::GetTypeId(InternedName* out)
{
    *out = TypeId();
    return out;
}

const Rect<int>* cImageCanvas::GetBounds()
{
    return &m_bounds;
}

// Answers only the four interfaces the class implements; any other name returns false without
// touching out here.
bool cImageCanvas::QueryInterface(InternedName name, void** out)
{
    if (name == ICanvas::Name())
        return AnswerCanvasQuery<ICanvas>(this, out);
    if (name == IQuadDrawingCanvas::Name())
        return AnswerCanvasQuery<IQuadDrawingCanvas>(this, out);
    if (name == IPixelSettingCanvas::Name())
        return AnswerCanvasQuery<IPixelSettingCanvas>(this, out);
    if (name == IEllipseDrawingCanvas::Name())
        return AnswerCanvasQuery<IEllipseDrawingCanvas>(this, out);
    return false;
}

BlitTarget cImageCanvas::GetTarget() const
{
    // With no image the target stays default-constructed; every caller checks m_image before using
    // it.
    BlitTarget target;
    if (m_image)
    {
        target.pixels = m_image->GetPixels();
        // The stored width doubles as the row stride, matching the y * width row indexing in
        // DrawFilledRect.
        target.width = m_bounds.width;
        target.height = m_bounds.height;
    }
    return target;
}

Rect<int> cImageCanvas::GetVisible(const DrawParams& params) const
{
    return m_bounds.Intersection(params.clipRect);
}

int cImageCanvas::DrawFilledRect(const Rect<float>& rect, const DrawParams& params)
{
    return DrawFilledRect(Rect<int>(rect), params);
}

int cImageCanvas::DrawFilledRect(const Rect<int>& rect, const DrawParams& params)
{
    // The clip is plain rectangle intersection: a rect at (-5, -5) of 10 x 10 on a 100 x 100 image
    // with a covering clip leaves (0, 0, 5, 5), so pixels 0..4 on both axes.
    const Rect<int> region = rect.Intersection(GetVisible(params));
    // An empty region returns 1 without marking the image dirty.
    if (!m_image || region.width <= 0 || region.height <= 0)
        return 1;
    const std::uint32_t argb = ColorToArgb(params.color);
    const bool blend = (params.flags & DrawParams::Blend) != 0;
    std::uint32_t* pixels = m_image->GetPixels();
    for (int y = region.y; y < region.Bottom(); ++y)
    {
        // Widening y before multiplying keeps y * width from overflowing int on very large images.
        std::uint32_t* row = pixels + static_cast<std::ptrdiff_t>(y) * m_bounds.width;
        for (int x = region.x; x < region.Right(); ++x)
            row[x] = blend ? BlendPixel(argb, row[x]) : argb;
    }
    m_image->MarkDirty();
    return 0;
}

int cImageCanvas::DrawImage(PalettizedImage* image, float, float, const DrawParams&)
{
    // A palettized image cannot be drawn unstretched here: null gives 1, anything else -2.
    return image ? -2 : 1;
}

int cImageCanvas::DrawImage(Image* image, float x, float y, const DrawParams& params)
{
    if (!image || !m_image)
        return 1;
    // The cast truncates toward zero, so x = 3.9 draws at 3 and x = -0.5 at 0.
    const int result = BlitImage(image, static_cast<int>(x), static_cast<int>(y), GetTarget(), params);
    if (result == 0)
        m_image->MarkDirty();
    return result;
}

int cImageCanvas::DrawStretchedImage(PalettizedImage* image, const Rect<int>& dest, const DrawParams& params)
{
    if (!image || !m_image)
        return 1;
    const int result = BlitStretchedImage(image, dest, GetTarget(), params);
    if (result == 0)
        m_image->MarkDirty();
    return result;
}

int cImageCanvas::DrawStretchedImage(Image* image, const Rect<int>& dest, const DrawParams& params)
{
    if (!image || !m_image)
        return 1;
    const int result = BlitStretchedImage(image, dest, GetTarget(), params);
    if (result == 0)
        m_image->MarkDirty();
    return result;
}

int cImageCanvas::DrawRotatedImage(Image* image, float x, float y, Angle angle, const DrawParams& params)
{
    if (!image)
        return 1;
    // The cache supplies a pre-rotated frame; null means the image has none, reported as
    // unsupported.
    Image* frame = ImageRotationCache::GetImage(image, angle);
    if (!frame)
        return -2;
    // Centres the frame on (x, y): a 32 x 20 frame at (100, 50) is drawn from (84, 40).
    return DrawImage(frame, x - static_cast<float>(frame->GetWidth()) * 0.5f,
                     y - static_cast<float>(frame->GetHeight()) * 0.5f, params);
}

int cImageCanvas::DrawImageStrip(Image*, int, const Vector2<float>*, const DrawParams&)
{
    return -2;
}

int cImageCanvas::SetPixel(float x, float y, std::uint32_t argb)
{
    // Returns 0 even without an image; out-of-range coordinates are left to Image::SetPixel.
    if (m_image)
        m_image->SetPixel(static_cast<int>(x), static_cast<int>(y), argb);
    return 0;
}

std::uint32_t cImageCanvas::GetPixel(float x, float y)
{
    return m_image ? m_image->GetPixel(static_cast<int>(x), static_cast<int>(y)) : 0;
}

int cImageCanvas::DrawCircle(float cx, float cy, float radius, const DrawParams& params, bool filled)
{
    const int x0 = static_cast<int>(cx);
    const int y0 = static_cast<int>(cy);
    // Rounds half up (2.4 gives 2, 2.5 gives 3); r is only used for the bounding-box test, while
    // the rasteriser gets the float radius.
    const int r = static_cast<int>(std::floor(radius + 0.5f));
    const PixelLimits limits = ToPixelLimits(GetVisible(params));
    // Rejects when the box from x0 - r to x0 + r lies wholly outside the limits: a centre at x =
    // -10 with r = 3 spans -13..-7 and draws nothing.
    if (!m_image || params.color.a < 0.5f || r < 0 || !BoxTouches(limits, x0 - r, y0 - r, x0 + r, y0 + r))
        return 1;
    const std::uint32_t argb = ColorToArgb(params.color);
    // This exact radius goes through SetPixel and takes its result.
    if (radius == 0.5f)
        return SetPixel(cx, cy, argb);

    // Every other radius, 1 included, comes from the outline table, as on the
    // screen canvas. Radii too small for a single point draw nothing.
    if (GetIntegerCircleOutlines().GetOutline(radius).empty())
        return 1;
    // The rasteriser clips to the same limits and fills or outlines as asked.
    RasterizeCircle(GetTarget(), limits, x0, y0, radius, argb, filled);
    m_image->MarkDirty();
    return 0;
}

int cImageCanvas::DrawEllipse(const Rect<float>& bounds, const DrawParams& params, bool filled)
{
    const float w = bounds.width;
    const float h = bounds.height;
    // Near-square bounds (sides within half a pixel) become a circle of diameter w: bounds (10,
    // 20, 8, 8.3) give centre (14, 24), radius 4.
    if (std::fabs(w - h) < 0.5f)
        return DrawCircle(bounds.x + w / 2.0f, bounds.y + w / 2.0f, w / 2.0f, params, filled);

    if (!m_image)
        return 1;
    // True ellipses get the float bounds and the float colour, not the packed ARGB value.
    const int result =
        DrawSoftwareEllipse(GetTarget(), ToPixelLimits(GetVisible(params)), bounds, params.color, filled);
    if (result == 0)
        m_image->MarkDirty();
    return result;
}

int cImageCanvas::DrawLineCircle(float cx, float cy, float radius, const DrawParams& params)
{
    return DrawCircle(cx, cy, radius, params, false);
}

int cImageCanvas::DrawFilledCircle(float cx, float cy, float radius, const DrawParams& params)
{
    return DrawCircle(cx, cy, radius, params, true);
}

int cImageCanvas::DrawLineEllipse(const Rect<float>& bounds, const DrawParams& params)
{
    return DrawEllipse(bounds, params, false);
}

int cImageCanvas::DrawFilledEllipse(const Rect<float>& bounds, const DrawParams& params)
{
    return DrawEllipse(bounds, params, true);
}

ICanvas* CreateImageCanvas(Image* image)
{
    return new cImageCanvas(image);
}

void DeleteImageCanvas(ICanvas* canvas)
{
    // The dynamic_cast yields null for any other canvas type, and deleting null does nothing.
    delete dynamic_cast<cImageCanvas*>(canvas);
}
} // namespace Brantle::Graphics
