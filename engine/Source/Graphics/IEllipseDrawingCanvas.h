// Circles and ellipses in params.color, as outlines or filled.
#pragma once

#include "Graphics/ICanvas.h"

namespace Brantle::Graphics
{
struct DrawParams;

class IEllipseDrawingCanvas : public virtual ICanvas
{
public:
    virtual int DrawLineCircle(float cx, float cy, float radius, const DrawParams& params) = 0;
    virtual int DrawFilledCircle(float cx, float cy, float radius, const DrawParams& params) = 0;
    // The ellipse inscribed in bounds.
    virtual int DrawLineEllipse(const Rect<float>& bounds, const DrawParams& params) = 0;
    virtual int DrawFilledEllipse(const Rect<float>& bounds, const DrawParams& params) = 0;

    static const InternedName& Name()
    {
        static const InternedName name("IEllipseDrawingCanvas");
        return name;
    }
};
} // namespace Brantle::Graphics
