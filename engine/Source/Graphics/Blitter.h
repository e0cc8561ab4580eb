// The software blitters: draw an Image into a plain 32-bit ARGB pixel buffer,
// applying the draw parameters' source rectangle, clip rectangle, image colour
// (tint and fade) and blend flag. Used by the software screen canvas and the
// image canvas.
//
// Results: 0 drawn, 1 nothing to draw (null image, empty target, transparent
// image colour, nothing left after clipping). Nothing throws.
//
// The source rectangle is always limited to the image, so a blit never reads
// outside it; the part of a source rectangle outside the image draws nothing.
// Each function is timed by a profiling timer of its own.
#pragma once

#include "Base/Rect.h"

#include <cstdint>

namespace Brantle::Graphics
{
class Image;
class PalettizedImage;
struct DrawParams;

// The destination of a blit: width * height pixels, row-major, not owned.
struct BlitTarget
{
    std::uint32_t* pixels = nullptr;
    int width = 0;
    int height = 0;
};

// image at (x, y): its top-left corner, or the top-left of the source rectangle
// when params use one.
int BlitImage(const Image* image, int x, int y, const BlitTarget& target, const DrawParams& params);

// image (or its source rectangle) scaled into dest, nearest neighbour. A dest of
// the source's own size is exactly BlitImage.
int BlitStretchedImage(const Image* image, const Rect<int>& dest, const BlitTarget& target,
                       const DrawParams& params);

// The palettised twins: each index becomes its palette colour (index & mask),
// tinted by params.imageColor; index 0 is skipped when the image is keyed, and
// the colour is blended over the target when the image's blend flag and
// params' DrawParams::Blend are both set. Without a palette nothing is drawn (1).
int BlitImage(const PalettizedImage* image, int x, int y, const BlitTarget& target, const DrawParams& params);
int BlitStretchedImage(const PalettizedImage* image, const Rect<int>& dest, const BlitTarget& target,
                       const DrawParams& params);
} // namespace Brantle::Graphics
