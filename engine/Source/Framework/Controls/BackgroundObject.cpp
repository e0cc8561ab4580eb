/*
 * Draws a panel stretched over its bounds and takes every input offered to it by answering Handled
 * to each key and mouse event, without checking where the mouse is.
 */
#include "Framework/Controls/BackgroundObject.h"

#include "Graphics/DrawParams.h"
#include "Graphics/ImageListDrawing.h"
#include "Graphics/RenderState.h"

namespace Brantle
{
BackgroundObject::BackgroundObject(InternedName name, float depth, const Vector2<float>& location,
                                   Graphics::IImageList* images, float width, float height)
    : ControlObject(name, depth), m_images(images)
{
    // The given width and height are the size the nine slices are stretched to.
    SetBounds(Rect<float>(location.x, location.y, width, height));
}

void BackgroundObject::Draw()
{
    if (!IsVisible())
        return;
    const Rect<float>& bounds = GetBounds();
    // Item 0 is passed as the first of the nine slices; the current draw parameters and canvas are
    // used as they stand.
    Graphics::DrawNineSliceAt(m_images, 0, bounds.x, bounds.y, bounds.width, bounds.height,
                              *Graphics::GetCurrentDrawParams(), Graphics::GetCurrentCanvas());
}

// Answering Handled stops the event here, so objects behind the panel never receive it.
MessageResult BackgroundObject::KeyDown(int)
{
    return MessageResult::Handled;
}

MessageResult BackgroundObject::KeyUp(int)
{
    return MessageResult::Handled;
}

MessageResult BackgroundObject::MouseMove(int, int)
{
    return MessageResult::Handled;
}

MessageResult BackgroundObject::MouseDown(MouseButton, int, int)
{
    return MessageResult::Handled;
}

MessageResult BackgroundObject::MouseUp(MouseButton, int, int)
{
    return MessageResult::Handled;
}
} // namespace Brantle
