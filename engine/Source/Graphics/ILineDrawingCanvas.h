// Lines in params.color.
#pragma once

#include "Graphics/ICanvas.h"

namespace Brantle::Graphics
{
struct DrawParams;

class ILineDrawingCanvas : public virtual ICanvas
{
public:
    virtual int DrawLine(float x1, float y1, float x2, float y2, const DrawParams& params) = 0;

    // One function-local static, built on the first call, so every caller of Name() gets the same
    // InternedName object.
    static const InternedName& Name()
    {
        static const InternedName name("ILineDrawingCanvas");
        return name;
    }
};
} // namespace Brantle::Graphics
