// The drawing helpers: every drawing in the engine goes through these. Each
// asks the canvas for the capability it needs, applies the alignment of the
// parameters and calls the capability; some fall back to a simpler capability
// (lines pixel by pixel, sprites one stretched image at a time). Text helpers
// are in TextDrawing.h.
//
// Results: 0 drawn, 1 nothing to draw (null canvas, or null image where one is
// needed), -2 the canvas lacks the capability, other negative values are the
// canvas's failures passed up. The canvas comes last; pass GetCurrentCanvas()
// for the current render state's. Nothing throws, nothing allocates.
//
// Alignment (halign / valign): 0 near edge (left / top), 1 centre (minus the
// integer half of the size), 2 far edge. Only the image helpers read it.
#pragma once

#include "Base/Angle.h"
#include "Base/Rect.h"
#include "Base/Vector2.h"

#include <cmath>
#include <cstdint>

namespace Brantle::Graphics
{
class ICanvas;
class IPixelSettingCanvas;
class Image;
class PalettizedImage;
struct DrawParams;
struct SpriteInstance;

// Alignment codes of DrawParams::halign and valign.
constexpr int AlignNear = 0;   // left / top
constexpr int AlignCentre = 1; // minus the integer half of the size
constexpr int AlignFar = 2;    // right / bottom

// A line in params.color. Without ILineDrawingCanvas it is plotted pixel by
// pixel through IPixelSettingCanvas (end points rounded, clipped to the canvas
// and params.clipRect, each pixel through SetBlendedPixel; result 0 even when
// nothing was visible); -2 when the canvas has neither.
int DrawLine(float x1, float y1, float x2, float y2, const DrawParams& params, ICanvas* canvas);
// The rectangle's border as four lines, the right and bottom ones on the last
// column and row inside it; the last line's result.
int DrawRectOutline(const Rect<int>& rect, const DrawParams& params, ICanvas* canvas);
int DrawRectOutline(const Rect<float>& rect, const DrawParams& params, ICanvas* canvas);
int DrawFilledRect(const Rect<int>& rect, const DrawParams& params, ICanvas* canvas);
int DrawFilledRect(const Rect<float>& rect, const DrawParams& params, ICanvas* canvas);

int DrawLineCircle(float cx, float cy, float radius, const DrawParams& params, ICanvas* canvas);
int DrawFilledCircle(float cx, float cy, float radius, const DrawParams& params, ICanvas* canvas);
// The ellipse inscribed in bounds.
int DrawLineEllipse(const Rect<float>& bounds, const DrawParams& params, ICanvas* canvas);
int DrawFilledEllipse(const Rect<float>& bounds, const DrawParams& params, ICanvas* canvas);

// Aligned by the drawn size: the source rectangle's when params use one, else the image's.
int DrawImage(Image* image, float x, float y, const DrawParams& params, ICanvas* canvas);
// Aligned as DrawImage.
int DrawPalettizedImage(PalettizedImage* image, float x, float y, const DrawParams& params, ICanvas* canvas);
// Aligned by dest's own size.
int DrawStretchedImage(Image* image, const Rect<int>& dest, const DrawParams& params, ICanvas* canvas);
int DrawStretchedPalettizedImage(PalettizedImage* image, const Rect<int>& dest, const DrawParams& params,
                                 ICanvas* canvas);
// Stretched to (int x, int y, int(width * scaleX), int(height * scaleY)).
int DrawScaledImage(Image* image, float scaleX, float scaleY, float x, float y, const DrawParams& params,
                    ICanvas* canvas);
// With the default alignment (x, y) is the top-left corner of the unrotated
// image and the picture turns about its centre; halign = valign = 1 puts the
// centre at (x, y). A positive angle turns clockwise on the screen.
int DrawRotatedImage(Image* image, float x, float y, Angle angle, const DrawParams& params, ICanvas* canvas);
// One textured band through count points in pairs; count even and >= 4.
int DrawImageStrip(Image* image, int count, const Vector2<float>* points, const DrawParams& params,
                   ICanvas* canvas);
// count copies of image, each centred on its instance's position, scaled and
// tinted by it; instances are strideBytes apart. Without ISpriteDrawingCanvas
// one DrawStretchedImage per sprite (the last sprite's result; 1 for none).
int DrawSprites(Image* image, int count, const SpriteInstance* first, int strideBytes,
                const DrawParams& params, ICanvas* canvas);

// Deletes a canvas the engine made: an image canvas, a sub canvas or a screen
// canvas (one that implements IScreen). Returns 0 after a deletion, -1 for
// null, 1 for any other canvas (a proxy, a caller's own canvas), which is left
// alone.
int DestroyCanvas(ICanvas* canvas);

// params.color as ARGB, blended over the pixel there when params set
// DrawParams::Blend, stored at (x, y); the canvas's SetPixel result.
int SetBlendedPixel(float x, float y, const DrawParams& params, IPixelSettingCanvas* canvas);

// (c x - s y, s x + c y): turned clockwise on the screen (y down) by angle.
inline Vector2<float> RotateVector(const Vector2<float>& v, Angle angle)
{
    const float c = std::cos(angle.GetRadians());
    const float s = std::sin(angle.GetRadians());
    return Vector2<float>(c * v.x - s * v.y, s * v.x + c * v.y);
}

inline Vector2<float> MultiplyComponents(const Vector2<float>& a, const Vector2<float>& b)
{
    return Vector2<float>(a.x * b.x, a.y * b.y);
}

// The record strideBytes after record (records of a caller's array).
template <typename T> const T* AdvanceByStride(const T* record, int strideBytes)
{
    return reinterpret_cast<const T*>(reinterpret_cast<const unsigned char*>(record) + strideBytes);
}
} // namespace Brantle::Graphics
