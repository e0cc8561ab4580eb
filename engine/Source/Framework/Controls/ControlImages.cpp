/*
 * Shared drawing and shape-test helpers for the image-drawn controls. A control passes its image
 * list, whether it is three-sliced, and its bounds. In return it gets the alpha under a point, a
 * hit decision, or its state picture drawn with the current draw params and canvas.
 */
#include "Framework/Controls/ControlImages.h"

#include "Base/EngineError.h"
#include "Graphics/IImageList.h"
#include "Graphics/ImageListDrawing.h"
#include "Graphics/RenderState.h"

#include <string>

namespace Brantle::ControlImages
{
int NormalPictureAlpha(const Graphics::IImageList* images, bool threeSlice, const Rect<float>& bounds, int x,
                       int y)
{
    if (!images)
        return 0;
    // Truncating the corner keeps the picture's local coordinates whole: with bounds.x 10.7 and x
    // 15, the item is read at 5.
    const int left = static_cast<int>(bounds.x);
    const int top = static_cast<int>(bounds.y);
    if (threeSlice)
        return Graphics::GetHorizontalThreeSliceAlpha(images, 0, x - left, y - top, bounds.width);
    return images->GetAlpha(0, x - left, y - top);
}

bool HitsNormalPicture(const Graphics::IImageList* images, bool threeSlice, const Rect<float>& bounds, int x,
                       int y, int alphaSensitivity)
{
    // The zero check comes first, so a sensitivity of 0 never reads the images. The comparison is
    // strict, so a sensitivity of 25 needs an alpha of 26 or more.
    return alphaSensitivity == 0 || NormalPictureAlpha(images, threeSlice, bounds, x, y) > alphaSensitivity;
}

void DrawStatePicture(const Graphics::IImageList* images, bool threeSlice, int first,
                      const Rect<float>& bounds)
{
    if (!images)
        return;
    const Graphics::DrawParams& params = *Graphics::GetCurrentDrawParams();
    if (threeSlice)
        Graphics::DrawHorizontalThreeSliceAt(images, first, bounds.x, bounds.y, bounds.width, params,
                                             Graphics::GetCurrentCanvas());
    else
        Graphics::DrawImageListItem(images, first, bounds.x, bounds.y, params, Graphics::GetCurrentCanvas());
}

void RequireImages(const Graphics::IImageList* images, const char* controlClass, InternedName name)
{
    if (!images)
        throw engine_error(__FILE__, __LINE__,
                           std::string(controlClass) + " \"" + name.c_str() + "\" has no image list.");
}
} // namespace Brantle::ControlImages
