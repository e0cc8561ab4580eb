// The backdrop of a dialog: a nine-slice panel (items 0 to 8) that is also a
// control taking every key and mouse event offered to it, wherever the mouse
// is. Input goes to the focus or capture object first, then front to back by
// depth, so while it is visible and enabled nothing below its depth (nor any
// object without one) can be used; controls above it and the focus or
// capture object keep working. Hidden or disabled, it blocks nothing. The
// images are not owned; without them nothing is drawn.
#pragma once

#include "Framework/ControlObject.h"

namespace Brantle
{
namespace Graphics
{
class IImageList;
}

class BackgroundObject : public ControlObject
{
public:
    BackgroundObject(InternedName name, float depth, const Vector2<float>& location,
                     Graphics::IImageList* images, float width, float height);

    void Draw() override;

    // Each answers Handled and does nothing else.
    MessageResult KeyDown(int virtualKey) override;
    MessageResult KeyUp(int virtualKey) override;
    MessageResult MouseMove(int x, int y) override;
    MessageResult MouseDown(MouseButton button, int x, int y) override;
    MessageResult MouseUp(MouseButton button, int x, int y) override;

    Graphics::IImageList* GetImages() const { return m_images; }

private:
    Graphics::IImageList* m_images;
};
} // namespace Brantle
