/*
 * Builds a text sprite from its location, colour and text, and draws it with the current draw
 * parameters adjusted to the sprite.
 */
#include "Framework/TextSpriteObject.h"

#include "Graphics/DrawParams.h"
#include "Graphics/RenderState.h"
#include "Graphics/TextDrawing.h"

namespace Brantle
{
TextSpriteObject::TextSpriteObject(InternedName name, float depth, const Vector2<float>& location,
                                   const std::wstring& text, Graphics::Font* font, const ColorF& color,
                                   float wrapWidth)
    : SpriteObject(name, depth), FontComponent(font), m_text(text), m_wrapWidth(wrapWidth)
{
    // Set in the body because location and colour are held by the base components, not by this
    // class's initialiser list.
    SetLocation(location);
    SetColor(color);
}

TextSpriteObject::TextSpriteObject(float depth, const Vector2<float>& location, const std::wstring& text,
                                   Graphics::Font* font, const ColorF& color, float wrapWidth)
    : TextSpriteObject(InternedName(), depth, location, text, font, color, wrapWidth)
{
}

void TextSpriteObject::Draw()
{
    if (!IsVisible())
        return;
    // A copy, so the font, colour and alignment set below stay local to this draw.
    Graphics::DrawParams params = *Graphics::GetCurrentDrawParams();
    params.font = GetFont();
    params.SetColor(GetColor()).SetHAlign(GetHAlign()).SetVAlign(GetVAlign());
    const Vector2<float>& location = GetLocation();
    // An exact 0 selects the single-line call; any other width wraps.
    if (m_wrapWidth == 0.0f)
        Graphics::DrawText(m_text.c_str(), location.x, location.y, params, Graphics::GetCurrentCanvas());
    else
        Graphics::DrawWrappedText(m_text.c_str(), location.x, location.y, m_wrapWidth, params,
                                  Graphics::GetCurrentCanvas());
}
} // namespace Brantle
