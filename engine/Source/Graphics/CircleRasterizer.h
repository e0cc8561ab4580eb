// Circles and ellipses for the software canvases, drawn from the integer
// outline tables (CircleOutlineCache): no trigonometry per pixel, outlines as
// mirrored points, filled shapes as horizontal spans. Pixels are stored as they
// are (alpha included, no blending).
//
// The canvases make their own decisions first (colour alpha, the shape lying
// wholly outside, the single pixel of radius 0.5); these functions only plot,
// and never write outside limits or the target.
#pragma once

#include "Base/ColorF.h"
#include "Base/Rect.h"
#include "Graphics/Blitter.h"

#include <cstdint>

namespace Brantle::Graphics
{
// Inclusive pixel limits: columns left..right, rows top..bottom.
struct PixelLimits
{
    int left = 0;
    int top = 0;
    int right = -1;
    int bottom = -1;
};

// The visible area (right and bottom edges exclusive) as inclusive limits.
PixelLimits ToPixelLimits(const Rect<int>& visible);

// Whether the box of inclusive corners shares a pixel with the limits.
bool BoxTouches(const PixelLimits& limits, int left, int top, int right, int bottom);

// A software canvas's ellipse that is not a circle: the colour's alpha, the
// bounds' box against the limits and an empty outline table decide first.
// Returns 0 when the ellipse was drawn, 1 when there was nothing to draw.
int DrawSoftwareEllipse(const BlitTarget& target, const PixelLimits& limits, const Rect<float>& bounds,
                        const ColorF& color, bool filled);

// The circle of the outline table for radius around (centreX, centreY); the
// four mirrored points of each table point (outline) or the span between them
// on both mirrored rows (filled).
void RasterizeCircle(const BlitTarget& target, const PixelLimits& limits, int centreX, int centreY,
                     float radius, std::uint32_t argb, bool filled);

// The ellipse of width x height around (centreX, centreY) from the table of the
// wider axis: for width > height the table for width / 2 with each point
// (x, (int)(y * height / width)), otherwise the table for height / 2 with
// ((int)(x * width / height), y). A point equal to the one before it is skipped.
void RasterizeEllipse(const BlitTarget& target, const PixelLimits& limits, int centreX, int centreY,
                      float width, float height, std::uint32_t argb, bool filled);
} // namespace Brantle::Graphics
