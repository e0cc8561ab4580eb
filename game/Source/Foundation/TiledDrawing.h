// Tiling an image along a line (the conveyer's sides and base). A changing
// offset scrolls the pattern: the line starts with the part of the image from
// the offset on, then whole images follow, then the part of one that still fits.
#pragma once

#include <algorithm>
#include <cmath>

namespace Brantle::Graphics
{
class ICanvas;
class Image;
struct DrawParams;
} // namespace Brantle::Graphics

namespace Quillbeck
{
// One stretch of a tiled line: position from the line's start, where it
// starts inside the image and how long it is, all along the tiling direction.
struct TilePiece
{
    double position = 0.0;
    int sourceStart = 0;
    int length = 0;
    bool whole = false; // the whole image, drawn with the caller's params as given

    bool operator==(const TilePiece&) const = default;
};

// Calls piece(const TilePiece&) for each stretch of a line of the given
// length tiled with an image imageLength long, in order. The offset is first
// brought into 0..imageLength-1. An image length of 0 or less, or a length
// that is not finite, gives no piece; pieces of no length are skipped.
template <typename PieceFunction>
void ForEachTilePiece(int imageLength, float length, int offset, PieceFunction piece)
{
    if (imageLength <= 0 || !std::isfinite(length))
        return;
    if (offset >= imageLength || offset < 0)
    {
        offset %= imageLength;
        if (offset < 0)
            offset += imageLength;
    }

    double position = 0.0;
    double remaining = length;
    if (offset != 0)
    {
        const double first = std::min(static_cast<double>(imageLength - offset), std::trunc(remaining));
        if (first > 0.0)
            piece(TilePiece{position, offset, static_cast<int>(first), false});
        position += first;
        remaining -= first;
    }
    // Counted up front: subtracting one width at a time from a long float
    // length can stop changing it.
    if (remaining >= imageLength)
    {
        const double count = std::floor(remaining / imageLength);
        for (double i = 0; i < count; i += 1.0)
        {
            piece(TilePiece{position, 0, imageLength, true});
            position += imageLength;
        }
        remaining -= count * imageLength;
    }
    if (remaining > 0.0 && std::trunc(remaining) > 0.0)
        piece(TilePiece{position, 0, static_cast<int>(std::trunc(remaining)), false});
}

// Tiles image along x from (x, y) over length pixels, starting offset pixels
// into the image; partial pieces are drawn through a source rectangle on a
// copy of params, whole images with params as given. Returns 0, or 1 when
// nothing can be drawn (null image, image of width 0, length not finite).
int DrawTiledHorizontal(Brantle::Graphics::Image* image, float x, float y, float length, int offset,
                        const Brantle::Graphics::DrawParams& params, Brantle::Graphics::ICanvas* canvas);
int DrawTiledHorizontal(Brantle::Graphics::Image* image, float x, float y, float length,
                        const Brantle::Graphics::DrawParams& params, Brantle::Graphics::ICanvas* canvas);
// The same along y with the image's height.
int DrawTiledVertical(Brantle::Graphics::Image* image, float x, float y, float length, int offset,
                      const Brantle::Graphics::DrawParams& params, Brantle::Graphics::ICanvas* canvas);
int DrawTiledVertical(Brantle::Graphics::Image* image, float x, float y, float length,
                      const Brantle::Graphics::DrawParams& params, Brantle::Graphics::ICanvas* canvas);
} // namespace Quillbeck
