/*
 * Draws the bar by copying the current draw parameters, tinting them with the object's colour and
 * passing them to the horizontal three-slice over the bounds' width.
 */
#include "Framework/Controls/ThreeBrushObject.h"

#include "Graphics/DrawParams.h"
#include "Graphics/ImageListDrawing.h"
#include "Graphics/RenderState.h"

namespace Brantle
{
ThreeBrushObject::ThreeBrushObject(InternedName name, float depth, const Vector2<float>& location,
                                   Graphics::IImageList* images, float width)
    : m_name(name), m_images(images), m_depth(depth)
{
    // The bounds are 0 high; drawing uses only their x, y and width.
    SetBounds(Rect<float>(location.x, location.y, width, 0.0f));
}

void ThreeBrushObject::Draw()
{
    // Drawing is skipped when the bar is hidden, has no images or is fully transparent.
    if (!IsVisible() || !m_images || GetColor().a == 0.0f)
        return;
    Graphics::DrawParams params = *Graphics::GetCurrentDrawParams();
    params.SetImageColor(GetColor());
    const Rect<float>& bounds = GetBounds();
    Graphics::DrawHorizontalThreeSlice(m_images, bounds.x, bounds.y, bounds.width, params,
                                       Graphics::GetCurrentCanvas());
}
} // namespace Brantle
