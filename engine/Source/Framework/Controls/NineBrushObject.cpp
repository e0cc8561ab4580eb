/*
 * Draws a nine-slice panel over its bounds from the current render state, changing only the alpha.
 */
#include "Framework/Controls/NineBrushObject.h"

#include "Graphics/DrawParams.h"
#include "Graphics/ImageListDrawing.h"
#include "Graphics/RenderState.h"

namespace Brantle
{
NineBrushObject::NineBrushObject(InternedName name, float depth, const Vector2<float>& location, float width,
                                 float height, Graphics::IImageList* images)
    : m_name(name), m_images(images), m_depth(depth)
{
    SetBounds(Rect<float>(location.x, location.y, width, height));
}

void NineBrushObject::Draw()
{
    if (!IsVisible() || !m_images || GetAlpha() == 0.0f)
        return;
    // A copy of the current parameters with only the image tint's alpha replaced, so the render
    // state itself is left unchanged.
    Graphics::DrawParams params = *Graphics::GetCurrentDrawParams();
    params.imageColor.a = GetAlpha();
    const Rect<float>& bounds = GetBounds();
    Graphics::DrawNineSlice(m_images, bounds.x, bounds.y, bounds.width, bounds.height, params,
                            Graphics::GetCurrentCanvas());
}
} // namespace Brantle
