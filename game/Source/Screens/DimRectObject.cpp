/*
 * Draws a black rectangle over the fixed 800×600 area, with the object's alpha and blending on.
 * The render state is pushed and popped around the draw, so the colour change does not leak.
 */
#include "Screens/DimRectObject.h"

#include "Base/Rect.h"
#include "Graphics/DrawingHelpers.h"
#include "Graphics/RenderState.h"

namespace Quillbeck
{
DimRectObject::DimRectObject(float alpha)
{
    SetAlpha(alpha);
}

void DimRectObject::Draw()
{
    using namespace Brantle::Graphics;
    PushRenderState(GetRenderState());
    DrawParams* params = GetCurrentDrawParams();
    params->color = Brantle::ColorF(0.0f, 0.0f, 0.0f, GetAlpha());
    params->flags |= DrawParams::Blend;
    DrawFilledRect(Brantle::Rect<int>(0, 0, 800, 600), *params, GetCurrentCanvas());
    PopRenderState();
}
} // namespace Quillbeck
