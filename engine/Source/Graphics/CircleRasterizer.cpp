/*
 * Plots circles and ellipses into a 32-bit pixel target. A Plotter clips to the limits and the
 * target, then mirrors each point of an integer quarter table into four pixels or two horizontal
 * spans. RasterizeEllipse squashes the wider axis's table along the narrower axis.
 * DrawSoftwareEllipse screens out what cannot draw before converting the colour and centre.
 */
#include "Graphics/CircleRasterizer.h"

#include "Graphics/ArgbPixel.h"
#include "Graphics/CircleOutlineCache.h"

#include <algorithm>

namespace Brantle::Graphics
{
namespace
{
// Holds one shape's centre, colour and clipped inclusive limits. Coordinates are 64-bit, so centre
// plus offset cannot overflow int.
class Plotter
{
public:
    Plotter(const BlitTarget& target, const PixelLimits& limits, int centreX, int centreY, std::uint32_t argb,
            bool filled)
        : m_target(target), m_centreX(centreX), m_centreY(centreY), m_argb(argb), m_filled(filled)
    {
        // Limits beyond the target are cut to it.
        m_left = std::max(limits.left, 0);
        m_top = std::max(limits.top, 0);
        m_right = std::min(limits.right, target.width - 1);
        m_bottom = std::min(limits.bottom, target.height - 1);
    }

    // A null pixel buffer, or limits that cross after clipping, leaves nothing to write.
    bool IsEmpty() const { return !m_target.pixels || m_left > m_right || m_top > m_bottom; }

    void Point(std::int64_t dx, std::int64_t dy)
    {
        if (m_filled)
        {
            // These are the rows for +dy and -dy; when dy is 0 the same row is filled twice.
            Span(m_centreY + dy, m_centreX - dx, m_centreX + dx);
            Span(m_centreY - dy, m_centreX - dx, m_centreX + dx);
            return;
        }
        Plot(m_centreX + dx, m_centreY + dy);
        Plot(m_centreX - dx, m_centreY + dy);
        Plot(m_centreX - dx, m_centreY - dy);
        Plot(m_centreX + dx, m_centreY - dy);
    }

private:
    void Plot(std::int64_t x, std::int64_t y)
    {
        if (x >= m_left && x <= m_right && y >= m_top && y <= m_bottom)
            Row(y)[x] = m_argb;
    }

    void Span(std::int64_t y, std::int64_t from, std::int64_t to)
    {
        // Past this check the clamped range holds at least one pixel, since from <= to whenever dx
        // >= 0.
        if (y < m_top || y > m_bottom || from > m_right || to < m_left)
            return;
        std::uint32_t* row = Row(y);
        // The fill end is exclusive, hence the +1 on the inclusive right limit.
        std::fill(row + std::max<std::int64_t>(from, m_left), row + std::min<std::int64_t>(to, m_right) + 1,
                  m_argb);
    }

    std::uint32_t* Row(std::int64_t y)
    {
        // The row stride is the target width in pixels.
        return m_target.pixels + static_cast<std::size_t>(y) * m_target.width;
    }

    const BlitTarget& m_target;
    std::int64_t m_centreX;
    std::int64_t m_centreY;
    std::uint32_t m_argb;
    bool m_filled;
    int m_left;
    int m_top;
    int m_right;
    int m_bottom;
};
} // namespace

void RasterizeCircle(const BlitTarget& target, const PixelLimits& limits, int centreX, int centreY,
                     float radius, std::uint32_t argb, bool filled)
{
    Plotter plotter(target, limits, centreX, centreY, argb, filled);
    if (plotter.IsEmpty())
        return;
    for (const auto& point : GetIntegerCircleOutlines().GetOutline(radius))
        plotter.Point(point.x, point.y);
}

void RasterizeEllipse(const BlitTarget& target, const PixelLimits& limits, int centreX, int centreY,
                      float width, float height, std::uint32_t argb, bool filled)
{
    Plotter plotter(target, limits, centreX, centreY, argb, filled);
    if (plotter.IsEmpty() || !(width > 0.0f) || !(height > 0.0f))
        return;
    // Example: width 20 and height 10 use the radius-10 table, which maps (8, 6) to (8, 3).
    const bool wide = width > height;
    const auto& table = GetIntegerCircleOutlines().GetOutline((wide ? width : height) / 2.0f);
    Vector2<int> last(0, 0);
    for (const auto& point : table)
    {
        const Vector2<int> squashed = wide
                                          ? Vector2<int>(point.x, static_cast<int>(point.y * height / width))
                                          : Vector2<int>(static_cast<int>(point.x * width / height), point.y);
        // Squashing can map several table points to one pixel, and repeats would redraw the same
        // pixels.
        if (squashed == last)
            continue;
        last = squashed;
        plotter.Point(squashed.x, squashed.y);
    }
}

// Example: x 10 and width 5 give columns 10..14. A zero width puts right below left, so no column.
PixelLimits ToPixelLimits(const Rect<int>& visible)
{
    PixelLimits limits;
    limits.left = visible.x;
    limits.top = visible.y;
    limits.right = visible.x + visible.width - 1;
    limits.bottom = visible.y + visible.height - 1;
    return limits;
}

bool BoxTouches(const PixelLimits& limits, int left, int top, int right, int bottom)
{
    return right >= limits.left && bottom >= limits.top && left <= limits.right && top <= limits.bottom;
}

int DrawSoftwareEllipse(const BlitTarget& target, const PixelLimits& limits, const Rect<float>& bounds,
                        const ColorF& color, bool filled)
{
    const float w = bounds.width;
    const float h = bounds.height;
    const int x = static_cast<int>(bounds.x);
    const int y = static_cast<int>(bounds.y);
    // A colour under half alpha, or a box missing the limits, draws nothing and returns 1.
    if (color.a < 0.5f || !BoxTouches(limits, x, y, x + static_cast<int>(w), y + static_cast<int>(h)))
        return 1;
    // Non-positive or NaN sizes, and radii the cache rejects, also return 1.
    if (!(w > 0.0f) || !(h > 0.0f) || GetIntegerCircleOutlines().GetOutline((w > h ? w : h) / 2.0f).empty())
        return 1;
    RasterizeEllipse(target, limits, static_cast<int>(bounds.x + w / 2.0f),
                     static_cast<int>(bounds.y + h / 2.0f), w, h, ColorToArgb(color), filled);
    return 0;
}
} // namespace Brantle::Graphics
