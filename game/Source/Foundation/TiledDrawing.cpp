/*
 * Draws an image repeated along one axis by letting ForEachTilePiece split the line into pieces
 * and drawing each at its position. All four public overloads funnel into DrawTiled, which differs
 * only in whether positions and source rectangles run along x or y. The overloads without an
 * offset pass 0, so their line begins with a whole image.
 */
#include "Foundation/TiledDrawing.h"

#include "Graphics/DrawParams.h"
#include "Graphics/DrawingHelpers.h"
#include "Graphics/Image.h"

#include <cmath>

namespace Quillbeck
{
using Brantle::Rect;
using Brantle::Graphics::DrawParams;
using Brantle::Graphics::ICanvas;
using Brantle::Graphics::Image;

namespace
{
int DrawTiled(Image* image, float x, float y, float length, int offset, const DrawParams& params,
              ICanvas* canvas, bool vertical)
{
    if (!image)
        return 1;
    const int width = image->GetWidth();
    const int height = image->GetHeight();
    const int imageLength = vertical ? height : width;
    // The same guards ForEachTilePiece applies, checked here so the caller gets 1 rather than a
    // silent 0.
    if (imageLength <= 0 || !std::isfinite(length))
        return 1;
    ForEachTilePiece(imageLength, length, offset,
                     [&](const TilePiece& piece)
                     {
                         const float along = static_cast<float>(piece.position);
                         const float px = vertical ? x : x + along;
                         // The piece's position moves only the tiling coordinate; the other one
                         // stays as given.
                         const float py = vertical ? y + along : y;
                         if (piece.whole)
                         {
                             // Whole pieces use the caller's params untouched, source rectangle
                             // included.
                             Brantle::Graphics::DrawImage(image, px, py, params, canvas);
                             return;
                         }
                         DrawParams part = params;
                         // A partial piece crops along the tiling axis only; e.g. a 64-wide image
                         // at offset 10 first draws the source rect (10, 0, 54, height).
                         part.SetSourceRect(vertical ? Rect<int>(0, piece.sourceStart, width, piece.length)
                                                     : Rect<int>(piece.sourceStart, 0, piece.length, height));
                         Brantle::Graphics::DrawImage(image, px, py, part, canvas);
                     });
    // Success even when the length produced no pieces.
    return 0;
}
} // namespace

int DrawTiledHorizontal(Image* image, float x, float y, float length, int offset, const DrawParams& params,
                        ICanvas* canvas)
{
    return DrawTiled(image, x, y, length, offset, params, canvas, false);
}

int DrawTiledHorizontal(Image* image, float x, float y, float length, const DrawParams& params,
                        ICanvas* canvas)
{
    return DrawTiled(image, x, y, length, 0, params, canvas, false);
}

int DrawTiledVertical(Image* image, float x, float y, float length, int offset, const DrawParams& params,
                      ICanvas* canvas)
{
    return DrawTiled(image, x, y, length, offset, params, canvas, true);
}

int DrawTiledVertical(Image* image, float x, float y, float length, const DrawParams& params, ICanvas* canvas)
{
    return DrawTiled(image, x, y, length, 0, params, canvas, true);
}
} // namespace Quillbeck
