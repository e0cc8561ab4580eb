// Many copies of one image in one call.
#pragma once

#include "Graphics/ICanvas.h"

namespace Brantle::Graphics
{
class Image;
struct DrawParams;
struct SpriteInstance;

class ISpriteDrawingCanvas : public virtual ICanvas
{
public:
    // count instances read from first, strideBytes apart (a SpriteInstance may
    // head a larger record of the caller's); each is centred on its position.
    virtual int DrawSprites(Image* image, int count, const SpriteInstance* first, int strideBytes,
                            const DrawParams& params) = 0;

    static const InternedName& Name()
    {
        static const InternedName name("ISpriteDrawingCanvas");
        return name;
    }
};
} // namespace Brantle::Graphics
