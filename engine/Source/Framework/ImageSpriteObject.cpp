/*
 * Draws by copying the current draw parameters, overriding the source rectangle, tint and
 * alignment, then picking a plain or stretched image draw.
 */
#include "Framework/ImageSpriteObject.h"

#include "Graphics/DrawParams.h"
#include "Graphics/DrawingHelpers.h"
#include "Graphics/Image.h"
#include "Graphics/RenderState.h"

namespace Brantle
{
ImageSpriteObject::ImageSpriteObject(InternedName name, float depth, const Vector2<float>& location,
                                     Graphics::Image* image)
    : SpriteObject(name, depth), m_image(image)
{
    // The base keeps its own location, so the location is set once the base is built.
    SetLocation(location);
}

ImageSpriteObject::ImageSpriteObject(float depth, const Vector2<float>& location, Graphics::Image* image)
    : ImageSpriteObject(InternedName(), depth, location, image)
{
}

void ImageSpriteObject::SetSourceRect(const Rect<int>& sourceRect)
{
    m_hasSourceRect = true;
    m_sourceRect = sourceRect;
}

void ImageSpriteObject::Draw()
{
    if (!IsVisible() || !m_image)
        return;
    // A copy: the overrides below leave the render state's current parameters unchanged for later
    // drawers.
    Graphics::DrawParams params = *Graphics::GetCurrentDrawParams();
    if (m_hasSourceRect)
        params.SetSourceRect(m_sourceRect);
    params.SetImageColor(GetColor()).SetHAlign(GetHAlign()).SetVAlign(GetVAlign());
    const Vector2<float>& location = GetLocation();
    const Vector2<float>& scale = GetScale();
    if (scale.x == 1.0f && scale.y == 1.0f)
    {
        Graphics::DrawImage(m_image, location.x, location.y, params, Graphics::GetCurrentCanvas());
        return;
    }
    // Each cast truncates toward zero. A 100x40 image at scale (1.5, 0.5) drawn from (10.7, 3.2)
    // gives dest (10, 3, 150, 20).
    const Rect<int> dest(static_cast<int>(location.x), static_cast<int>(location.y),
                         static_cast<int>(static_cast<float>(m_image->GetWidth()) * scale.x),
                         static_cast<int>(static_cast<float>(m_image->GetHeight()) * scale.y));
    Graphics::DrawStretchedImage(m_image, dest, params, Graphics::GetCurrentCanvas());
}
} // namespace Brantle
