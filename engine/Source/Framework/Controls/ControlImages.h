// Helpers the image-drawn controls share: the alpha of the normal-state
// picture under a point (for shape hit tests), the state picture drawing and
// the check for a required list. Only RequireImages throws; null lists read as
// transparent and draw nothing.
#pragma once

#include "Base/InternedName.h"
#include "Base/Rect.h"

namespace Brantle
{
namespace Graphics
{
class IImageList;
}

namespace ControlImages
{
// The alpha byte of the normal picture (the three-slice of items 0 to 2 drawn
// bounds.width wide, or item 0) at screen point (x, y). The picture's corner
// is the bounds' corner truncated toward zero. 0 outside the picture.
int NormalPictureAlpha(const Graphics::IImageList* images, bool threeSlice, const Rect<float>& bounds, int x,
                       int y);

// The controls' shape test: every point hits when alphaSensitivity is 0,
// otherwise a point hits where the normal picture's alpha exceeds it.
bool HitsNormalPicture(const Graphics::IImageList* images, bool threeSlice, const Rect<float>& bounds, int x,
                       int y, int alphaSensitivity);

// Draws the picture that starts at item first: the three-slice of items first
// to first + 2 stretched to bounds.width, or item first alone, at the bounds'
// corner, with the current render state.
void DrawStatePicture(const Graphics::IImageList* images, bool threeSlice, int first,
                      const Rect<float>& bounds);

// Controls whose size and drawing come from their images cannot do without
// them: throws engine_error naming the control ("CheckBoxObject \"Sound\" has
// no image list.") when images is null.
void RequireImages(const Graphics::IImageList* images, const char* controlClass, InternedName name);
} // namespace ControlImages
} // namespace Brantle
