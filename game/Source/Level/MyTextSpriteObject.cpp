/*
 * Implements the text sprite: it keeps the bounds sized to the current text and font, and draws
 * the text with the current draw parameters, replacing their font, colour (with clamped alpha) and
 * alignment.
 */
#include "Level/MyTextSpriteObject.h"

#include "Graphics/DrawParams.h"
#include "Graphics/Font.h"
#include "Graphics/RenderState.h"
#include "Graphics/TextDrawing.h"

namespace Quillbeck
{
MyTextSpriteObject::MyTextSpriteObject(float depth, const Brantle::Vector2<float>& location,
                                       const std::wstring& text, Brantle::Graphics::Font* font,
                                       const Brantle::ColorF& color, float wrapWidth)
    : MyMovingObject(depth), m_text(text), m_wrapWidth(wrapWidth)
{
    SetLocation(location);
    SetColor(color);
    // SetFont comes last because it computes both the height and the width from m_text, which the
    // initializer list has already set.
    SetFont(font);
}

void MyTextSpriteObject::SetText(const std::wstring& text)
{
    m_text = text;
    UpdateWidth();
}

void MyTextSpriteObject::SetFont(Brantle::Graphics::Font* font)
{
    // The base stores the font first, so GetFont inside UpdateWidth returns the new one.
    FontComponent::SetFont(font);
    Brantle::Rect<float> bounds = GetBounds();
    bounds.height = font ? static_cast<float>(font->GetLineHeight()) : 0.0f;
    SetBounds(bounds);
    UpdateWidth();
}

void MyTextSpriteObject::UpdateWidth()
{
    Brantle::Graphics::Font* font = GetFont();
    Brantle::Rect<float> bounds = GetBounds();
    bounds.width = font ? static_cast<float>(font->GetTextWidth(m_text.c_str())) : 0.0f;
    SetBounds(bounds);
}

void MyTextSpriteObject::Draw()
{
    if (!IsVisible() || !GetFont())
        return;
    // The current draw parameters are copied, so settings other than font, colour and alignment
    // carry over.
    Brantle::Graphics::DrawParams params = *Brantle::Graphics::GetCurrentDrawParams();
    params.font = GetFont();
    Brantle::ColorF color = GetColor();
    color.a = GetClampedAlpha();
    params.SetColor(color).SetHAlign(m_hAlign).SetVAlign(m_vAlign);
    const Brantle::Vector2<float>& location = GetLocation();
    // Only a wrap width of exactly 0 draws a single unwrapped line.
    if (m_wrapWidth == 0.0f)
        Brantle::Graphics::DrawText(m_text.c_str(), location.x, location.y, params,
                                    Brantle::Graphics::GetCurrentCanvas());
    else
        Brantle::Graphics::DrawWrappedText(m_text.c_str(), location.x, location.y, m_wrapWidth, params,
                                           Brantle::Graphics::GetCurrentCanvas());
}
} // namespace Quillbeck
