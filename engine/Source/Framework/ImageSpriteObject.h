// An image, or a pixel rectangle of one, drawn at the sprite's location with
// its alignment, tinted by the sprite's colour (alpha included) and stretched
// by its scale, on the current render state's canvas. The image is not owned;
// without one nothing is drawn. A scaled sprite always takes its size from the
// whole image, so a source rectangle is stretched into image size x scale.
#pragma once

#include "Base/Rect.h"
#include "Framework/ScaleComponent.h"
#include "Framework/SpriteObject.h"

namespace Brantle
{
namespace Graphics
{
class Image;
}

class ImageSpriteObject : public SpriteObject, public ScaleComponent
{
public:
    ImageSpriteObject(InternedName name, float depth, const Vector2<float>& location, Graphics::Image* image);
    // Unnamed: cannot be found by name.
    ImageSpriteObject(float depth, const Vector2<float>& location, Graphics::Image* image);

    Graphics::Image* GetImage() const { return m_image; }
    // Draws this image from now on (null: nothing); the source rectangle stays.
    void SetImage(Graphics::Image* image) { m_image = image; }
    // Draws only this part of the image from now on (there is no way back).
    void SetSourceRect(const Rect<int>& sourceRect);

    // Nothing while hidden or without an image. At scale (1, 1) the image is
    // drawn as it is; otherwise stretched into (int x, int y, int(width * scale
    // x), int(height * scale y)).
    void Draw() override;

private:
    Graphics::Image* m_image;
    bool m_hasSourceRect = false;
    Rect<int> m_sourceRect{0, 0, 0, 0};
};
} // namespace Brantle
