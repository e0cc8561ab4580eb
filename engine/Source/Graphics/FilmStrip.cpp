/*
 * Cuts one owned image into a grid of equal frames and answers per-frame size, rectangle and pixel
 * queries from that grid. Every frame query goes through GetFrameRect, which works out the frame's
 * origin from its index, the column count and the flip flag. Drawing sets the frame as the source
 * rectangle, so DrawImage crops to the frame and aligns by its size.
 */
#include "Graphics/FilmStrip.h"

#include "Graphics/DrawParams.h"
#include "Graphics/DrawingHelpers.h"
#include "Graphics/Image.h"
#include "Platform/ImageLimits.h"

#include <algorithm>
#include <climits>
#include <cstdint>

namespace Brantle::Graphics
{
namespace
{
// At least 1, at most the image's size along that side, so that every frame
// is at least one pixel and the count stays within an int.
int ClampDivisions(int count, int imageSize, bool hasImage)
{
    // An image of width 0 still allows one division, which keeps the divisors below at least 1.
    const int limit = hasImage ? std::max(imageSize, 1) : static_cast<int>(MaxImageSide);
    return std::clamp(count, 1, limit);
}

// Frame positions of indexes far outside the strip stay representable.
int ClampToInt(std::int64_t value)
{
    return static_cast<int>(std::clamp<std::int64_t>(value, INT_MIN, INT_MAX));
}
} // namespace

FilmStrip::FilmStrip(std::unique_ptr<Image> image, int cols, int rows)
    : m_image(std::move(image)),
      m_cols(ClampDivisions(cols, m_image ? m_image->GetWidth() : 0, m_image != nullptr)),
      m_rows(ClampDivisions(rows, m_image ? m_image->GetHeight() : 0, m_image != nullptr))
{
}

FilmStrip::~FilmStrip() = default;

int FilmStrip::GetWidth(int) const
{
    // Integer division drops the remainder: width 100 with 3 columns gives frames 33 wide and
    // leaves one pixel column unused.
    return m_image ? m_image->GetWidth() / m_cols : 0;
}

int FilmStrip::GetHeight(int) const
{
    return m_image ? m_image->GetHeight() / m_rows : 0;
}

Rect<int> FilmStrip::GetFrameRect(int i) const
{
    const int width = GetWidth(i);
    const int height = GetHeight(i);
    // Worked in 64 bits and clamped, so a large index times the frame size stays within int. With
    // 4 columns, i = 5 gives row 1 and column 1, or column 2 when mirrored.
    const std::int64_t row = i / m_cols;
    const std::int64_t column = m_flipH ? m_cols - 1 - i % m_cols : i % m_cols;
    return Rect<int>(ClampToInt(column * width), ClampToInt(row * height), width, height);
}

int FilmStrip::GetAlpha(int i, int x, int y) const
{
    // The top byte of the ARGB pixel.
    return static_cast<int>(GetPixel(i, x, y) >> 24);
}

std::uint32_t FilmStrip::GetPixel(int i, int x, int y) const
{
    if (!m_image)
        return 0;
    const Rect<int> frame = GetFrameRect(i);
    return m_image->GetPixel(ClampToInt(std::int64_t(frame.x) + x), ClampToInt(std::int64_t(frame.y) + y));
}

int FilmStrip::Draw(int i, float x, float y, const DrawParams& params, ICanvas* canvas) const
{
    DrawParams frameParams;
    // SetSourceRect also sets UseSourceRect, so the frame is always cropped and aligned by its own
    // size.
    DrawParams::Copy(frameParams, params).SetSourceRect(GetFrameRect(i));
    return DrawImage(m_image.get(), x, y, frameParams, canvas);
}
} // namespace Brantle::Graphics
