/*
 * Rasterises clipped circle and ellipse outlines and fills straight into the target's pixel rows.
 * Each shape walks a quarter-outline table and hands each offset to Plot4, which writes the four
 * mirrored points, or to Span2, which fills the pair of rows between mirrored points. Ellipses
 * first squeeze one axis of each offset. Every write stays within the inclusive visible limits set
 * by the constructor.
 */
#include "Graphics/SoftwareShapes.h"

#include <algorithm>

namespace Brantle::Graphics
{
// The limits are inclusive: a visible area at x 10 with width 100 gives m_left 10 and m_right 109.
SoftwareShapes::SoftwareShapes(const BlitTarget& target, const Rect<int>& visible)
    : m_target(target), m_left(visible.x), m_top(visible.y), m_right(visible.x + visible.width - 1),
      m_bottom(visible.y + visible.height - 1)
{
}

bool SoftwareShapes::BoxTouches(int left, int top, int right, int bottom) const
{
    // Inclusive overlap test, so a box whose right edge equals m_left still touches.
    return right >= m_left && bottom >= m_top && left <= m_right && top <= m_bottom;
}

void SoftwareShapes::Plot4(int cx, int cy, int dx, int dy, std::uint32_t argb)
{
    // With dx or dy 0 the mirrored points coincide and the pixel is written twice.
    const int xs[2] = {cx + dx, cx - dx};
    const int ys[2] = {cy + dy, cy - dy};
    for (int y : ys)
    {
        if (y < m_top || y > m_bottom)
            continue;
        // The row start uses the target width as the stride in pixels.
        std::uint32_t* row = m_target.pixels + static_cast<std::ptrdiff_t>(y) * m_target.width;
        for (int x : xs)
            if (x >= m_left && x <= m_right)
                row[x] = argb;
    }
}

void SoftwareShapes::Span(int y, int fromX, int toX, std::uint32_t argb)
{
    if (y < m_top || y > m_bottom)
        return;
    std::uint32_t* row = m_target.pixels + static_cast<std::ptrdiff_t>(y) * m_target.width;
    // There is no horizontal clipping here; callers pass fromX and toX already inside the limits,
    // as Span2 does.
    std::fill(row + fromX, row + toX + 1, argb);
}

void SoftwareShapes::Span2(int cx, int cy, int dx, int dy, std::uint32_t argb)
{
    // dx may be negative for a degenerate table; the span runs between the two
    // mirrored points either way.
    const int a = cx - dx;
    const int b = cx + dx;
    // Clamping to the limits, e.g. cx 5, dx 10, m_left 0: a -5 and b 15 give the span 0 to 15.
    const int from = std::max(m_left, std::min(a, b));
    const int to = std::min(m_right, std::max(a, b));
    if (from > to)
        return;
    // With dy 0 both calls fill the same row.
    Span(cy + dy, from, to, argb);
    Span(cy - dy, from, to, argb);
}

void SoftwareShapes::OutlineCircle(int cx, int cy, const CircleOutlineCache<int>::Table& table, std::uint32_t argb)
{
    for (const auto& point : table)
        Plot4(cx, cy, point.x, point.y, argb);
}

void SoftwareShapes::FillCircle(int cx, int cy, const CircleOutlineCache<int>::Table& table, std::uint32_t argb)
{
    for (const auto& point : table)
        Span2(cx, cy, point.x, point.y, argb);
}

namespace
{
template <typename Use>
void ForEachEllipsePoint(const CircleOutlineCache<int>::Table& table, bool squeezeY, float numerator, float denominator, Use use)
{
    int lastX = 0;
    int lastY = 0;
    for (const auto& point : table)
    {
        int x = point.x;
        int y = point.y;
        if (squeezeY)
            y = static_cast<int>(static_cast<float>(y) * numerator / denominator);
        else
            x = static_cast<int>(static_cast<float>(x) * numerator / denominator);
        // Truncation can map neighbouring table points to one offset. With a ratio of 1/2, points
        // (10, 0), (10, 1), (10, 2) become (10, 0), (10, 0), (10, 1), and the repeat is dropped.
        if (x == lastX && y == lastY)
            continue;
        lastX = x;
        lastY = y;
        use(x, y);
    }
}
} // namespace

void SoftwareShapes::OutlineEllipse(int cx, int cy, const CircleOutlineCache<int>::Table& table, bool squeezeY,
                                    float numerator, float denominator, std::uint32_t argb)
{
    ForEachEllipsePoint(table, squeezeY, numerator, denominator, [&](int x, int y) { Plot4(cx, cy, x, y, argb); });
}

void SoftwareShapes::FillEllipse(int cx, int cy, const CircleOutlineCache<int>::Table& table, bool squeezeY,
                                 float numerator, float denominator, std::uint32_t argb)
{
    ForEachEllipsePoint(table, squeezeY, numerator, denominator, [&](int x, int y) { Span2(cx, cy, x, y, argb); });
}
} // namespace Brantle::Graphics
