// The base of every canvas. A canvas offers its drawing capabilities as
// separate interfaces that a caller asks for by interned name (QueryCanvas);
// each capability interface derives virtually from ICanvas, so the three base
// operations answer the same through any interface of one canvas.
//
// Result codes of every drawing operation (signed):
//    0  drawn (also an empty string or an empty batch)
//    1  nothing to draw: no image, fully transparent, nothing left after clipping
//   -1  the device refused the call (logged; the frame goes on)
//   -2  the canvas does not support the operation or lacks the capability
//
// Interface pointers are not reference-counted: they are valid exactly as long
// as the canvas. Canvases are deleted through Graphics::DestroyCanvas or by
// their owner. UI thread only, except a canvas a loader made for itself.
#pragma once

#include "Base/InternedName.h"
#include "Base/Rect.h"

namespace Brantle::Graphics
{
class ICanvas
{
public:
    virtual ~ICanvas() = default;

    // Writes the canvas's type id ("ImageCanvas", "SubCanvas", ...) into out and returns out.
    virtual InternedName* GetTypeId(InternedName* out) = 0;
    // The drawable area, always at (0, 0); valid while the canvas lives.
    virtual const Rect<int>* GetBounds() = 0;
    // When the canvas offers the capability called name, stores the pointer to
    // that interface (as the interface's own type) in out and returns true;
    // otherwise returns false and leaves out untouched.
    virtual bool QueryInterface(InternedName name, void** out) = 0;

    static const InternedName& Name()
    {
        static const InternedName name("ICanvas");
        return name;
    }

protected:
    ICanvas() = default;
    ICanvas(const ICanvas&) = default;
    ICanvas& operator=(const ICanvas&) = default;
};

// The capability T of canvas, or null when canvas is null or lacks it. T is
// one of the canvas interfaces (each has a static Name()).
template <typename T> T* QueryCanvas(ICanvas* canvas)
{
    void* out = nullptr;
    if (!canvas || !canvas->QueryInterface(T::Name(), &out))
        return nullptr;
    return static_cast<T*>(out);
}

// What a canvas class's QueryInterface stores for capability T: the interface
// sub-object, converted so that QueryCanvas<T> can convert it back.
template <typename T, typename C> bool AnswerCanvasQuery(C* canvas, void** out)
{
    *out = static_cast<void*>(static_cast<T*>(canvas));
    return true;
}
} // namespace Brantle::Graphics
