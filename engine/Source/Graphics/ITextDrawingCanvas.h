// One line of text with params.font in params.color; the helper has applied
// the alignment already.
#pragma once

#include "Graphics/ICanvas.h"

namespace Brantle::Graphics
{
struct DrawParams;

class ITextDrawingCanvas : public virtual ICanvas
{
public:
    // Top-left at (x, y); text is zero-terminated.
    virtual int DrawText(const wchar_t* text, float x, float y, const DrawParams& params) = 0;

    static const InternedName& Name()
    {
        static const InternedName name("ITextDrawingCanvas");
        return name;
    }
};
} // namespace Brantle::Graphics
