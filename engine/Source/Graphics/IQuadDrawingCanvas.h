// Filled rectangles and images. Coordinates are in pixels of the canvas; the
// alignment fields of DrawParams are applied by the drawing helpers, never here.
#pragma once

#include "Base/Angle.h"
#include "Base/Vector2.h"
#include "Graphics/ICanvas.h"

namespace Brantle::Graphics
{
class Image;
class PalettizedImage;
struct DrawParams;

class IQuadDrawingCanvas : public virtual ICanvas
{
public:
    // Filled with params.color.
    virtual int DrawFilledRect(const Rect<float>& rect, const DrawParams& params) = 0;
    virtual int DrawFilledRect(const Rect<int>& rect, const DrawParams& params) = 0;
    // Top-left corner (or the source rectangle's) at (x, y); tinted by params.imageColor.
    virtual int DrawImage(PalettizedImage* image, float x, float y, const DrawParams& params) = 0;
    virtual int DrawImage(Image* image, float x, float y, const DrawParams& params) = 0;
    // The image (or its source rectangle) scaled into dest.
    virtual int DrawStretchedImage(PalettizedImage* image, const Rect<int>& dest,
                                   const DrawParams& params) = 0;
    virtual int DrawStretchedImage(Image* image, const Rect<int>& dest, const DrawParams& params) = 0;
    // The image's centre at (x, y), turned clockwise on the screen by angle.
    virtual int DrawRotatedImage(Image* image, float x, float y, Angle angle, const DrawParams& params) = 0;
    // One textured band through count points taken in pairs (the band's two
    // edges); count is even and at least 4.
    virtual int DrawImageStrip(Image* image, int count, const Vector2<float>* points,
                               const DrawParams& params) = 0;

    static const InternedName& Name()
    {
        static const InternedName name("IQuadDrawingCanvas");
        return name;
    }
};
} // namespace Brantle::Graphics
