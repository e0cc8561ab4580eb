// Circles and ellipses rasterised into a 32-bit ARGB buffer from the integer
// outline tables (CircleOutlineCache): outline points are mirrored into the
// four quadrants, fills are horizontal spans between mirrored points. Pixels
// are stored as given, without blending. For the software canvases.
#pragma once

#include "Graphics/Blitter.h"
#include "Graphics/CircleOutlineCache.h"

#include <cstdint>

namespace Brantle::Graphics
{
class SoftwareShapes
{
public:
    // Draws into target, limited to visible (which must lie inside the target).
    SoftwareShapes(const BlitTarget& target, const Rect<int>& visible);

    // Whether the box from (left, top) to (right, bottom), inclusive, touches
    // the visible area.
    bool BoxTouches(int left, int top, int right, int bottom) const;

    // The quarter-circle points of table, mirrored about (cx, cy).
    void OutlineCircle(int cx, int cy, const CircleOutlineCache<int>::Table& table, std::uint32_t argb);
    void FillCircle(int cx, int cy, const CircleOutlineCache<int>::Table& table, std::uint32_t argb);

    // An ellipse from the table of the wider axis's radius, the other axis's
    // offsets scaled by numerator / denominator (the narrow size over the wide
    // one) and truncated; squeezeY picks which axis. A point equal to the one
    // before it (starting from (0, 0)) is skipped.
    void OutlineEllipse(int cx, int cy, const CircleOutlineCache<int>::Table& table, bool squeezeY, float numerator, float denominator,
                        std::uint32_t argb);
    void FillEllipse(int cx, int cy, const CircleOutlineCache<int>::Table& table, bool squeezeY, float numerator, float denominator,
                     std::uint32_t argb);

private:
    void Plot4(int cx, int cy, int dx, int dy, std::uint32_t argb);
    void Span2(int cx, int cy, int dx, int dy, std::uint32_t argb);
    void Span(int y, int fromX, int toX, std::uint32_t argb);

    BlitTarget m_target;
    int m_left;   // inclusive limits of the visible area
    int m_top;
    int m_right;
    int m_bottom;
};
} // namespace Brantle::Graphics
