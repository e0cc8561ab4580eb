// One sprite of a batch: the head of a caller's record, read with a byte stride.
#pragma once

#include "Base/ColorF.h"
#include "Base/Vector2.h"

namespace Brantle::Graphics
{
struct SpriteInstance
{
    Vector2<float> position;          // the sprite's centre
    ColorF colour;                    // multiplied into the image tint
    Vector2<float> scale{1.0f, 1.0f}; // multiplied into the image size
};
} // namespace Brantle::Graphics
