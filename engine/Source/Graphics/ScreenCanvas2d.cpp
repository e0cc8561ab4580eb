/*
 * Implements a software screen canvas: every draw writes 32-bit ARGB values into an in-memory
 * pixel array the size of the screen, and EndFrame converts that array into a display surface of
 * 32, 24 or 16 bits per pixel and blits it to the back buffer. Drawing methods clip to the canvas
 * bounds and the params' clip rect, image drawing hands a BlitTarget over the array to the shared
 * blitters, and shapes go to the circle and ellipse rasterizers. m_dirty, cleared in BeginFrame
 * and set by successful draws, and m_needsUpload, set on device loss and restore, decide whether
 * EndFrame converts again or only re-blits the last surface.
 */
#include "Graphics/ScreenCanvas2d.h"

#include "Base/EngineError.h"
#include "Base/Log.h"
#include "Graphics/ArgbPixel.h"
#include "Graphics/Blitter.h"
#include "Graphics/CDisplay.h"
#include "Graphics/CircleOutlineCache.h"
#include "Graphics/CircleRasterizer.h"
#include "Graphics/DisplayResults.h"
#include "Graphics/DrawParams.h"
#include "Graphics/Image.h"
#include "Graphics/ImageRotationCache.h"
#include "Graphics/PalettizedImage.h"
#include "Platform/IRenderDevice.h"

#include <algorithm>
#include <atomic>
#include <cmath>

namespace Brantle::Graphics
{
namespace
{
// The performance warning is logged once per run.
std::atomic<bool> g_rotationWarningLogged{false};

// The intersection in 64 bits: callers' positions plus sizes may not fit an int.
Rect<int> Intersect(const Rect<int>& a, const Rect<int>& b)
{
    const std::int64_t left = std::max<std::int64_t>(a.x, b.x);
    const std::int64_t top = std::max<std::int64_t>(a.y, b.y);
    // Example: a at x 2147483000 and 1000 wide ends beyond the int range, but the 64-bit sum holds
    // it; disjoint rectangles give a width or height of 0.
    const std::int64_t right = std::min(std::int64_t(a.x) + a.width, std::int64_t(b.x) + b.width);
    const std::int64_t bottom = std::min(std::int64_t(a.y) + a.height, std::int64_t(b.y) + b.height);
    return Rect<int>(static_cast<int>(left), static_cast<int>(top),
                     static_cast<int>(std::max<std::int64_t>(right - left, 0)),
                     static_cast<int>(std::max<std::int64_t>(bottom - top, 0)));
}
} // namespace

cScreenCanvas2d::cScreenCanvas2d(CDisplay* display, int width, int height)
    : m_bounds(0, 0, std::max(width, 0), std::max(height, 0)), m_display(display)
{
    if (!CreateScreenBuffer())
    {
        BRANTLE_LOG("Canvas2d: CreateSurface failed\n");
        throw engine_error(__FILE__, __LINE__, "The software canvas could not make its screen surface.");
    }
    const Platform::PixelFormat& format = m_screenBuffer->GetFormat();
    m_depth = format.bitsPerPixel;
    BRANTLE_LOG("Canvas2d: %dx%dx%d - ", m_bounds.width, m_bounds.height, m_depth);
    // The depth chosen here selects the row converter ConvertFrame uses for every frame.
    if (m_depth == 32 || m_depth == 24)
        BRANTLE_LOG("OK\n");
    else if (m_depth == 16)
    {
        BRANTLE_LOG("Red:0x%.4x Green:0x%.4x Blue:0x%.4x - ", format.redMask, format.greenMask,
                    format.blueMask);
        // When FindLayout16 does not recognise the masks, ConvertFrame falls back to converting
        // with the masks directly.
        m_hasLayout16 = FindLayout16(format.redMask, format.greenMask, format.blueMask, m_layout16);
        BRANTLE_LOG("%s", m_hasLayout16 ? "OK\n" : "Invalid Mode\n");
    }
    else
        BRANTLE_LOG("Invalid Mode\n");

    // A start pattern; the first frame draws over it.
    const std::size_t count =
        static_cast<std::size_t>(m_bounds.width) * static_cast<std::size_t>(m_bounds.height);
    m_pixels.resize(count);
    std::size_t k = 0;
    for (int i = 0; i < m_bounds.width; ++i)
        for (int j = 0; j < m_bounds.height; ++j)
            m_pixels[k++] = 0xFF195800u | static_cast<std::uint32_t>((2 * i * j + 2) & 0xFF);
}

cScreenCanvas2d::~cScreenCanvas2d() = default;

bool cScreenCanvas2d::CreateScreenBuffer()
{
    // Dropped first, so a failed creation leaves m_screenBuffer null for EndFrame to retry; true
    // only when CreateSurface reports success and a surface exists.
    m_screenBuffer.reset();
    return m_display && m_display->CreateSurface(m_screenBuffer, m_bounds.width, m_bounds.height) >= 0 &&
           m_screenBuffer;
}

InternedName* cScreenCanvas2d::GetTypeId(InternedName* out)
{
    *out = TypeId();
    return out;
}

bool cScreenCanvas2d::QueryInterface(InternedName name, void** out)
{
    // The ICanvas answer is reached through the IScreen base; unknown names return false without
    // writing out.
    if (name == ICanvas::Name())
        return AnswerCanvasQuery<ICanvas>(static_cast<IScreen*>(this), out);
    if (name == IScreen::Name())
        return AnswerCanvasQuery<IScreen>(this, out);
    if (name == IQuadDrawingCanvas::Name())
        return AnswerCanvasQuery<IQuadDrawingCanvas>(this, out);
    if (name == IPixelSettingCanvas::Name())
        return AnswerCanvasQuery<IPixelSettingCanvas>(this, out);
    if (name == IEllipseDrawingCanvas::Name())
        return AnswerCanvasQuery<IEllipseDrawingCanvas>(this, out);
    return false;
}

BlitTarget cScreenCanvas2d::GetTarget()
{
    BlitTarget target;
    // Only the constructor resizes m_pixels, so this pointer stays valid for the canvas's life.
    target.pixels = m_pixels.data();
    target.width = m_bounds.width;
    target.height = m_bounds.height;
    return target;
}

int cScreenCanvas2d::BeginFrame()
{
    // Successful draws set it again, so EndFrame converts only frames that changed.
    m_dirty = false;
    return 0;
}

void cScreenCanvas2d::ConvertFrame(unsigned char* bytes, int pitch)
{
    const std::uint32_t* source = m_pixels.data();
    const Platform::PixelFormat& format = m_screenBuffer->GetFormat();
    // The source advances one row of width pixels and the surface by its pitch, which may be wider
    // than the row's bytes.
    for (int row = 0; row < m_bounds.height; ++row, source += m_bounds.width, bytes += pitch)
    {
        switch (m_depth)
        {
        case 32:
            ConvertRow32(source, reinterpret_cast<std::uint32_t*>(bytes), m_bounds.width);
            break;
        case 24:
            ConvertRow24(source, bytes, m_bounds.width);
            break;
        case 16:
            if (m_hasLayout16)
                ConvertRow16(source, reinterpret_cast<std::uint16_t*>(bytes), m_bounds.width, m_layout16);
            else
                ConvertRow16Masks(source, reinterpret_cast<std::uint16_t*>(bytes), m_bounds.width,
                                  format.redMask, format.greenMask, format.blueMask);
            break;
        default:
            return; // a layout this canvas cannot write
        }
    }
}

int cScreenCanvas2d::EndFrame()
{
    // After a lost device the surface is recreated here; if that fails the frame is skipped and
    // the next EndFrame tries again.
    if (!m_screenBuffer && !CreateScreenBuffer())
        return 0;
    // Without new drawing or a pending upload, the surface still holds the last converted frame
    // and is blitted as it is.
    if (m_dirty || m_needsUpload)
    {
        int pitch = 0;
        auto* bytes = static_cast<unsigned char*>(m_screenBuffer->Lock(pitch));
        if (!bytes)
        {
            BRANTLE_LOG("mScreenBuffer->lockSurface(destPitch) returned NULL\n");
            return 0;
        }
        ConvertFrame(bytes, pitch);
        m_screenBuffer->Unlock();
        // Cleared only after a successful lock and conversion, so a failed lock repeats the full
        // upload next frame.
        m_needsUpload = false;
    }
    m_display->BlitTextureToBackBuffer(0, 0, m_screenBuffer.get());
    return 0;
}

void cScreenCanvas2d::OnDeviceLost()
{
    // m_pixels survives the loss, so the whole frame can be converted again even if nothing new is
    // drawn.
    m_screenBuffer.reset();
    m_needsUpload = true;
}

void cScreenCanvas2d::OnDeviceRestored()
{
    if (!m_screenBuffer)
        CreateScreenBuffer();
    m_needsUpload = true;
}

int cScreenCanvas2d::DrawFilledRect(const Rect<float>& rect, const DrawParams& params)
{
    return DrawFilledRect(Rect<int>(rect), params);
}

int cScreenCanvas2d::DrawFilledRect(const Rect<int>& rect, const DrawParams& params)
{
    // Clipped first to the canvas, then to params.clipRect, each time in 64 bits.
    const Rect<int> visible = Intersect(Intersect(rect, m_bounds), params.clipRect);
    if (visible.width <= 0 || visible.height <= 0)
        return 1;
    // Only fully opaque rectangles: this canvas does not blend fills.
    if (ColorChannelToByte(params.color.a) < 255)
        return 1;
    // Alpha is forced to 255 and only the colour's low 24 bits are kept; any colour whose alpha
    // converts below 255 has already returned 1.
    const std::uint32_t argb = 0xFF000000u | (ColorToArgb(params.color) & 0x00FFFFFFu);
    for (int y = visible.y; y < visible.y + visible.height; ++y)
    {
        std::uint32_t* row = m_pixels.data() + static_cast<std::size_t>(y) * m_bounds.width;
        std::fill(row + visible.x, row + visible.x + visible.width, argb);
    }
    m_dirty = true;
    return 0;
}

int cScreenCanvas2d::DrawImage(PalettizedImage* image, float x, float y, const DrawParams& params)
{
    if (!image)
        return 1;
    // Positions are truncated toward zero: x -0.5 draws at column 0 and 10.9 at column 10.
    const int result = BlitImage(image, static_cast<int>(x), static_cast<int>(y), GetTarget(), params);
    // Only a result of 0 marks the frame dirty; a refused or fully clipped blit leaves it
    // unchanged.
    if (result == 0)
        m_dirty = true;
    return result;
}

int cScreenCanvas2d::DrawImage(Image* image, float x, float y, const DrawParams& params)
{
    if (!image)
        return 1;
    const int result = BlitImage(image, static_cast<int>(x), static_cast<int>(y), GetTarget(), params);
    if (result == 0)
        m_dirty = true;
    return result;
}

int cScreenCanvas2d::DrawStretchedImage(PalettizedImage* image, const Rect<int>& dest,
                                        const DrawParams& params)
{
    if (!image)
        return 1;
    const int result = BlitStretchedImage(image, dest, GetTarget(), params);
    if (result == 0)
        m_dirty = true;
    return result;
}

int cScreenCanvas2d::DrawStretchedImage(Image* image, const Rect<int>& dest, const DrawParams& params)
{
    if (!image)
        return 1;
    const int result = BlitStretchedImage(image, dest, GetTarget(), params);
    if (result == 0)
        m_dirty = true;
    return result;
}

int cScreenCanvas2d::DrawRotatedImage(Image* image, float x, float y, Angle angle, const DrawParams& params)
{
    if (!image)
        return 1;
    // With a rotation cache, the cached frame for the angle is drawn centred on (x, y): a frame 30
    // wide at x 100 starts at 85.
    if (image->GetRotationCache())
    {
        Image* frame = ImageRotationCache::GetImage(image, angle);
        if (!frame)
            return -2;
        return DrawImage(frame, x - static_cast<float>(frame->GetWidth()) * 0.5f,
                         y - static_cast<float>(frame->GetHeight()) * 0.5f, params);
    }
    // exchange returns the old value, so only the first uncached rotation in the run logs.
    if (!g_rotationWarningLogged.exchange(true))
        BRANTLE_LOG(
            "Performance warning: cScreenCanvas2d::DrawRotatedImage() is manually creating rotated Images "
            "every frame! Specify a default number of rotations in the Image resource.\r\n");
    // Without a cache a rotated copy is built on every call and freed when this returns, after
    // drawing.
    std::unique_ptr<Image> rotated = image->CreateRotated(angle);
    if (!rotated)
        return -2;
    return DrawImage(rotated.get(), x - static_cast<float>(rotated->GetWidth()) * 0.5f,
                     y - static_cast<float>(rotated->GetHeight()) * 0.5f, params);
}

int cScreenCanvas2d::SetPixel(float x, float y, std::uint32_t argb)
{
    const int px = static_cast<int>(x);
    const int py = static_cast<int>(y);
    // Out-of-range points are ignored but still return 0; the value is stored as given, with no
    // blending and no clip rect.
    if (m_bounds.Contains(px, py))
        m_pixels[static_cast<std::size_t>(py) * m_bounds.width + px] = argb;
    return 0;
}

std::uint32_t cScreenCanvas2d::GetPixel(float x, float y)
{
    const int px = static_cast<int>(x);
    const int py = static_cast<int>(y);
    if (!m_bounds.Contains(px, py))
        return 0;
    return m_pixels[static_cast<std::size_t>(py) * m_bounds.width + px];
}

int cScreenCanvas2d::DrawCircle(float cx, float cy, float radius, const DrawParams& params, bool filled)
{
    const int x0 = static_cast<int>(cx);
    const int y0 = static_cast<int>(cy);
    // The radius rounds to nearest, so 2.4 gives 2, 2.6 gives 3 and anything below 0.5 gives 0 and
    // draws nothing; the centre is truncated.
    const int r = static_cast<int>(std::floor(radius + 0.5f));
    const PixelLimits limits = ToPixelLimits(Intersect(m_bounds, params.clipRect));
    // Alpha below 0.5 draws nothing, and so does a circle whose bounding box misses the clipped
    // limits entirely.
    if (params.color.a < 0.5f || r <= 0 || !BoxTouches(limits, x0 - r, y0 - r, x0 + r, y0 + r))
        return 1;
    const std::uint32_t argb = ColorToArgb(params.color);
    // A radius of exactly 0.5 draws only the centre pixel, and only if it lies within the
    // inclusive limits.
    if (radius == 0.5f)
    {
        if (x0 >= limits.left && x0 <= limits.right && y0 >= limits.top && y0 <= limits.bottom)
            m_pixels[static_cast<std::size_t>(y0) * m_bounds.width + x0] = argb;
        m_dirty = true;
        return 0;
    }
    // The rasterizer gets the unrounded radius and the clipped limits and writes argb into the
    // pixel array directly.
    RasterizeCircle(GetTarget(), limits, x0, y0, radius, argb, filled);
    m_dirty = true;
    return 0;
}

int cScreenCanvas2d::DrawEllipse(const Rect<float>& bounds, const DrawParams& params, bool filled)
{
    const float w = bounds.width;
    const float h = bounds.height;
    // Width and height within half a pixel of each other take the circle path, with a radius of
    // half the width.
    if (std::fabs(w - h) < 0.5f)
        return DrawCircle(bounds.x + w / 2.0f, bounds.y + w / 2.0f, w / 2.0f, params, filled);
    // Other ellipses are rasterized in software against the same clipped limits.
    const int result = DrawSoftwareEllipse(GetTarget(), ToPixelLimits(Intersect(m_bounds, params.clipRect)),
                                           bounds, params.color, filled);
    if (result == 0)
        m_dirty = true;
    return result;
}

int cScreenCanvas2d::DrawLineCircle(float cx, float cy, float radius, const DrawParams& params)
{
    return DrawCircle(cx, cy, radius, params, false);
}

int cScreenCanvas2d::DrawFilledCircle(float cx, float cy, float radius, const DrawParams& params)
{
    return DrawCircle(cx, cy, radius, params, true);
}

int cScreenCanvas2d::DrawLineEllipse(const Rect<float>& bounds, const DrawParams& params)
{
    return DrawEllipse(bounds, params, false);
}

int cScreenCanvas2d::DrawFilledEllipse(const Rect<float>& bounds, const DrawParams& params)
{
    return DrawEllipse(bounds, params, true);
}
} // namespace Brantle::Graphics
