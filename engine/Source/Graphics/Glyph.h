// One character of a font: the image holding it and its rectangle there. A
// glyph without an image draws nothing.
#pragma once

#include "Base/Rect.h"

namespace Brantle::Graphics
{
class Image;

struct Glyph
{
    Image* image = nullptr; // not owned; lives as long as the font
    Rect<int> sourceRect;   // empty for a new glyph
};
} // namespace Brantle::Graphics
