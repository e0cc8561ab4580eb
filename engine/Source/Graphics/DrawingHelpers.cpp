/*
 * Implements the drawing helpers by looking up the capability interface a call needs on the canvas
 * with QueryCanvas and handing the call on to it. The image helpers first shift the position by
 * the parameters' alignment. Lines fall back to PlotLine, which steps from one end point to the
 * other and sets each pixel through SetBlendedPixel; sprites fall back to one stretched quad per
 * instance. The checks here give 1 for a null canvas (or a null image where one is checked) and -2
 * when the canvas lacks the capability; otherwise the result is that of the call made.
 */
#include "Graphics/DrawingHelpers.h"

#include "Graphics/ArgbPixel.h"
#include "Graphics/DrawParams.h"
#include "Graphics/IEllipseDrawingCanvas.h"
#include "Graphics/ILineDrawingCanvas.h"
#include "Graphics/IPixelSettingCanvas.h"
#include "Graphics/IQuadDrawingCanvas.h"
#include "Graphics/IScreen.h"
#include "Graphics/ISpriteDrawingCanvas.h"
#include "Graphics/Image.h"
#include "Graphics/ImageCanvas.h"
#include "Graphics/PalettizedImage.h"
#include "Graphics/SpriteInstance.h"
#include "Graphics/SubCanvas.h"

#include <cstdlib>

namespace Brantle::Graphics
{
namespace
{
// The offset that moves an item of the given size so that the aligned point
// lands on its edge or centre.
int AlignOffset(int align, int size)
{
    // Integer half, so an odd size rounds down: width 5 with AlignCentre gives 2. Any code other
    // than AlignCentre and AlignFar, including an out-of-range one, acts as AlignNear.
    if (align == AlignCentre)
        return size / 2;
    if (align == AlignFar)
        return size;
    return 0;
}

// Hands the call to the canvas's Interface part: 1 without a canvas, -2 when it has no such part.
template <typename Interface, typename Call> int ForwardTo(ICanvas* canvas, Call call)
{
    // Checked before QueryCanvas, so a null canvas yields 1 and never -2.
    if (!canvas)
        return 1;
    Interface* part = QueryCanvas<Interface>(canvas);
    return part ? call(*part) : -2;
}

// Draws an image (plain or palettized) with its aligned point at (x, y).
template <typename ImageType>
int DrawAlignedImage(ImageType* image, float x, float y, const DrawParams& params, ICanvas* canvas)
{
    if (!canvas || !image)
        return 1;
    IQuadDrawingCanvas* quads = QueryCanvas<IQuadDrawingCanvas>(canvas);
    if (!quads)
        return -2;
    // The size used for alignment is that of the part actually drawn. With a source rectangle 10
    // wide and AlignCentre, x moves left by 5 whatever the image's width.
    const bool useSource = (params.flags & DrawParams::UseSourceRect) != 0;
    const int width = useSource ? params.sourceRect.width : image->GetWidth();
    const int height = useSource ? params.sourceRect.height : image->GetHeight();
    x -= static_cast<float>(AlignOffset(params.halign, width));
    y -= static_cast<float>(AlignOffset(params.valign, height));
    // params pass on unchanged, so the canvas still sees the source rectangle and flags; only the
    // position has been shifted here.
    return quads->DrawImage(image, x, y, params);
}

int PlotLine(int x1, int y1, int x2, int y2, const DrawParams& params, IPixelSettingCanvas* pixels)
{
    // Pixels are kept only inside both the canvas bounds (when the canvas reports any) and
    // params.clipRect. The default clipRect covers everything, so usually only the bounds limit
    // the line.
    Rect<int> visible = params.clipRect;
    if (const Rect<int>* bounds = pixels->GetBounds())
        visible = bounds->Intersection(params.clipRect);
    auto plot = [&](int x, int y)
    {
        if (visible.Contains(x, y))
            SetBlendedPixel(static_cast<float>(x), static_cast<float>(y), params, pixels);
    };

    // Integer Bresenham stepping. The axis with the larger extent advances every step, and the
    // other advances when twice the accumulated error reaches the larger extent. Trace (0,0) to
    // (4,2): dx 4, dy 2, plotting (0,0), (1,1), (2,1), (3,2), then the end point (4,2).
    const int dx = std::abs(x2 - x1);
    const int dy = std::abs(y2 - y1);
    const int sx = x2 - x1 < 0 ? -1 : 1;
    const int sy = y2 - y1 < 0 ? -1 : 1;
    int x = x1;
    int y = y1;
    int e = 0;
    // Equal extents take the x-major branch, so a 45-degree diagonal steps both axes every time.
    if (dx < dy)
    {
        while (y != y2)
        {
            plot(x, y);
            e += dx;
            if (2 * e >= dy)
            {
                x += sx;
                e -= dy;
            }
            y += sy;
        }
    }
    else
    {
        // The loop stops before the end point, which is plotted once afterwards. A zero-length
        // line skips the loop and plots a single pixel.
        while (x != x2)
        {
            plot(x, y);
            e += dy;
            if (2 * e >= dx)
            {
                y += sy;
                e -= dx;
            }
            x += sx;
        }
    }
    plot(x2, y2);
    return 0;
}
} // namespace

int SetBlendedPixel(float x, float y, const DrawParams& params, IPixelSettingCanvas* canvas)
{
    // The colour is converted first. With Blend set, it is then combined with the pixel already at
    // (x, y), read back from the same canvas before the write.
    std::uint32_t argb = ColorToArgb(params.color);
    if (params.flags & DrawParams::Blend)
        argb = BlendPixel(argb, canvas->GetPixel(x, y));
    return canvas->SetPixel(x, y, argb);
}

int DrawLine(float x1, float y1, float x2, float y2, const DrawParams& params, ICanvas* canvas)
{
    if (!canvas)
        return 1;
    // A native line capability receives the float end points as given; only the pixel fallback
    // rounds them.
    if (ILineDrawingCanvas* lines = QueryCanvas<ILineDrawingCanvas>(canvas))
        return lines->DrawLine(x1, y1, x2, y2, params);
    IPixelSettingCanvas* pixels = QueryCanvas<IPixelSettingCanvas>(canvas);
    if (!pixels)
        return -2;
    // Adding 0.5 before the conversion rounds non-negative coordinates to the nearest pixel, e.g.
    // 2.6 becomes 3 and 2.4 becomes 2.
    return PlotLine(static_cast<int>(x1 + 0.5f), static_cast<int>(y1 + 0.5f), static_cast<int>(x2 + 0.5f),
                    static_cast<int>(y2 + 0.5f), params, pixels);
}

namespace
{
template <typename T> int DrawOutline(const Rect<T>& r, const DrawParams& params, ICanvas* canvas)
{
    // The right and bottom lines sit on the last column and row inside the rectangle: (10, 10, 5,
    // 3) gives right 14 and bottom 12.
    const float left = static_cast<float>(r.x);
    const float top = static_cast<float>(r.y);
    const float right = static_cast<float>(r.x + r.width - 1);
    const float bottom = static_cast<float>(r.y + r.height - 1);
    // The results of the first three lines are dropped; only the fourth line's result is returned.
    DrawLine(left, top, right, top, params, canvas);
    DrawLine(left, top, left, bottom, params, canvas);
    DrawLine(left, bottom, right, bottom, params, canvas);
    return DrawLine(right, top, right, bottom, params, canvas);
}
} // namespace

int DrawRectOutline(const Rect<int>& rect, const DrawParams& params, ICanvas* canvas)
{
    return DrawOutline(rect, params, canvas);
}

int DrawRectOutline(const Rect<float>& rect, const DrawParams& params, ICanvas* canvas)
{
    return DrawOutline(rect, params, canvas);
}

int DrawFilledRect(const Rect<int>& rect, const DrawParams& params, ICanvas* canvas)
{
    return ForwardTo<IQuadDrawingCanvas>(canvas, [&](IQuadDrawingCanvas& quads)
                                         { return quads.DrawFilledRect(rect, params); });
}

int DrawFilledRect(const Rect<float>& rect, const DrawParams& params, ICanvas* canvas)
{
    return ForwardTo<IQuadDrawingCanvas>(canvas, [&](IQuadDrawingCanvas& quads)
                                         { return quads.DrawFilledRect(rect, params); });
}

int DrawLineCircle(float cx, float cy, float radius, const DrawParams& params, ICanvas* canvas)
{
    // Circles and ellipses pass straight to the capability; the alignment fields are not read
    // here.
    return ForwardTo<IEllipseDrawingCanvas>(canvas, [&](IEllipseDrawingCanvas& ellipses)
                                            { return ellipses.DrawLineCircle(cx, cy, radius, params); });
}

int DrawFilledCircle(float cx, float cy, float radius, const DrawParams& params, ICanvas* canvas)
{
    return ForwardTo<IEllipseDrawingCanvas>(canvas, [&](IEllipseDrawingCanvas& ellipses)
                                            { return ellipses.DrawFilledCircle(cx, cy, radius, params); });
}

int DrawLineEllipse(const Rect<float>& bounds, const DrawParams& params, ICanvas* canvas)
{
    return ForwardTo<IEllipseDrawingCanvas>(canvas, [&](IEllipseDrawingCanvas& ellipses)
                                            { return ellipses.DrawLineEllipse(bounds, params); });
}

int DrawFilledEllipse(const Rect<float>& bounds, const DrawParams& params, ICanvas* canvas)
{
    return ForwardTo<IEllipseDrawingCanvas>(canvas, [&](IEllipseDrawingCanvas& ellipses)
                                            { return ellipses.DrawFilledEllipse(bounds, params); });
}

int DrawImage(Image* image, float x, float y, const DrawParams& params, ICanvas* canvas)
{
    return DrawAlignedImage(image, x, y, params, canvas);
}

int DrawPalettizedImage(PalettizedImage* image, float x, float y, const DrawParams& params, ICanvas* canvas)
{
    return DrawAlignedImage(image, x, y, params, canvas);
}

namespace
{
Rect<int> AlignDestination(const Rect<int>& dest, const DrawParams& params)
{
    // Only the position shifts; the size stays. dest (100, 50, 40, 20) with AlignFar and
    // AlignCentre becomes (60, 40, 40, 20).
    return Rect<int>(dest.x - AlignOffset(params.halign, dest.width),
                     dest.y - AlignOffset(params.valign, dest.height), dest.width, dest.height);
}
} // namespace

int DrawStretchedImage(Image* image, const Rect<int>& dest, const DrawParams& params, ICanvas* canvas)
{
    // The image is passed on as given, null included, so the result for a null image comes from
    // the canvas.
    return ForwardTo<IQuadDrawingCanvas>(
        canvas, [&](IQuadDrawingCanvas& quads)
        { return quads.DrawStretchedImage(image, AlignDestination(dest, params), params); });
}

int DrawStretchedPalettizedImage(PalettizedImage* image, const Rect<int>& dest, const DrawParams& params,
                                 ICanvas* canvas)
{
    return ForwardTo<IQuadDrawingCanvas>(
        canvas, [&](IQuadDrawingCanvas& quads)
        { return quads.DrawStretchedImage(image, AlignDestination(dest, params), params); });
}

int DrawScaledImage(Image* image, float scaleX, float scaleY, float x, float y, const DrawParams& params,
                    ICanvas* canvas)
{
    if (!canvas || !image)
        return 1;
    // The position and scaled size are truncated toward zero: a 10 by 6 image at scale 1.5 gives
    // width 15 and height 9. DrawStretchedImage then aligns by this scaled size.
    const Rect<int> dest(static_cast<int>(x), static_cast<int>(y),
                         static_cast<int>(static_cast<float>(image->GetWidth()) * scaleX),
                         static_cast<int>(static_cast<float>(image->GetHeight()) * scaleY));
    return DrawStretchedImage(image, dest, params, canvas);
}

int DrawRotatedImage(Image* image, float x, float y, Angle angle, const DrawParams& params, ICanvas* canvas)
{
    if (!canvas || !image)
        return 1;
    IQuadDrawingCanvas* quads = QueryCanvas<IQuadDrawingCanvas>(canvas);
    if (!quads)
        return -2;
    // The canvas centres the image on the point it gets: move the point from
    // the aligned spot of the unrotated image to its centre, turned with it.
    if (params.halign != AlignCentre || params.valign != AlignCentre)
    {
        const bool useSource = (params.flags & DrawParams::UseSourceRect) != 0;
        const float halfWidth =
            static_cast<float>(useSource ? params.sourceRect.width : image->GetWidth()) * 0.5f;
        const float halfHeight =
            static_cast<float>(useSource ? params.sourceRect.height : image->GetHeight()) * 0.5f;
        // Gives the vector from the aligned edge to the centre: the near edge adds half the size
        // and the far edge subtracts it. This uses the exact half, not AlignOffset's integer half.
        auto offset = [](int align, float half)
        {
            if (align == AlignCentre)
                return 0.0f;
            return align == AlignFar ? -half : half;
        };
        // The vector turns with the image, so the aligned point stays on the same corner. Width
        // 10, height 4, default alignment and 90 degrees turn (5, 2) into (-2, 5).
        const Vector2<float> turned = RotateVector(
            Vector2<float>(offset(params.halign, halfWidth), offset(params.valign, halfHeight)), angle);
        x += turned.x;
        y += turned.y;
    }
    return quads->DrawRotatedImage(image, x, y, angle, params);
}

int DrawImageStrip(Image* image, int count, const Vector2<float>* points, const DrawParams& params,
                   ICanvas* canvas)
{
    return ForwardTo<IQuadDrawingCanvas>(canvas, [&](IQuadDrawingCanvas& quads)
                                         { return quads.DrawImageStrip(image, count, points, params); });
}

int DrawSprites(Image* image, int count, const SpriteInstance* first, int strideBytes,
                const DrawParams& params, ICanvas* canvas)
{
    if (!canvas || !image)
        return 1;
    // A native sprite capability receives the records, the count and the stride as given.
    if (ISpriteDrawingCanvas* sprites = QueryCanvas<ISpriteDrawingCanvas>(canvas))
        return sprites->DrawSprites(image, count, first, strideBytes, params);
    IQuadDrawingCanvas* quads = QueryCanvas<IQuadDrawingCanvas>(canvas);
    if (!quads)
        return -2;

    // Starts at 1, so a count of zero or less reports nothing drawn.
    int result = 1;
    // A local copy, so each sprite can set its own imageColor without changing the caller's
    // params.
    DrawParams spriteParams = params;
    const Vector2<float> imageSize(static_cast<float>(image->GetWidth()),
                                   static_cast<float>(image->GetHeight()));
    const SpriteInstance* sprite = first;
    // strideBytes lets the instances sit inside larger caller records; each step moves the pointer
    // by that many bytes, not by sizeof(SpriteInstance).
    for (int i = 0; i < count; ++i, sprite = AdvanceByStride(sprite, strideBytes))
    {
        const Vector2<float> size = MultiplyComponents(imageSize, sprite->scale);
        // Each sprite is centred on its position by subtracting half its scaled size, then
        // truncated. A 32 by 16 image at scale (2, 1) and position (100, 50) gives (68, 42, 64,
        // 16). The quad capability is called directly, so halign and valign are not applied to
        // sprites.
        const Rect<int> dest(static_cast<int>(sprite->position.x - size.x * 0.5f),
                             static_cast<int>(sprite->position.y - size.y * 0.5f), static_cast<int>(size.x),
                             static_cast<int>(size.y));
        spriteParams.imageColor = sprite->colour;
        // Each call overwrites result, so an earlier sprite's failure is not reported.
        result = quads->DrawStretchedImage(image, dest, spriteParams);
    }
    return result;
}

int DestroyCanvas(ICanvas* canvas)
{
    // Null gives -1, which is distinct from the 1 for a canvas that is left alone.
    if (!canvas)
        return -1;
    // Decided by the object's real class, not only its type id: a proxy answers
    // with its target's type id and must never be deleted as its target.
    if (cSubCanvas* sub = dynamic_cast<cSubCanvas*>(canvas))
    {
        delete sub;
        return 0;
    }
    if (cImageCanvas* imageCanvas = dynamic_cast<cImageCanvas*>(canvas))
    {
        delete imageCanvas;
        return 0;
    }
    if (dynamic_cast<IScreen*>(canvas))
    {
        delete canvas;
        return 0;
    }
    // Any other canvas, including one that only forwards to another, falls through to here and is
    // left undeleted.
    return 1;
}
} // namespace Brantle::Graphics
