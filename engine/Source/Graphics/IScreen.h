// The per-frame protocol of the window's screen canvas.
#pragma once

#include "Graphics/ICanvas.h"

namespace Brantle::Graphics
{
class IScreen : public virtual ICanvas
{
public:
    // Once per frame before any drawing.
    virtual int BeginFrame() = 0;
    // Once per frame after all drawing, before the device presents the frame.
    virtual int EndFrame() = 0;

    static const InternedName& Name()
    {
        static const InternedName name("IScreen");
        return name;
    }
};
} // namespace Brantle::Graphics
