// A line, or a paragraph wrapped within wrapWidth pixels, of text drawn in the
// sprite's font and colour with the sprite's alignment, on the current render
// state's canvas. A wrap width of 0 draws one line however long. The font is
// not owned (the resource manager keeps fonts alive); without one nothing is
// drawn.
#pragma once

#include "Framework/FontComponent.h"
#include "Framework/SpriteObject.h"

#include <string>

namespace Brantle
{
class TextSpriteObject : public SpriteObject, public FontComponent
{
public:
    TextSpriteObject(InternedName name, float depth, const Vector2<float>& location, const std::wstring& text,
                     Graphics::Font* font, const ColorF& color, float wrapWidth);
    // Unnamed: cannot be found by name.
    TextSpriteObject(float depth, const Vector2<float>& location, const std::wstring& text,
                     Graphics::Font* font, const ColorF& color, float wrapWidth);

    const std::wstring& GetText() const { return m_text; }
    void SetText(const std::wstring& text) { m_text = text; }
    float GetWrapWidth() const { return m_wrapWidth; }

    // Nothing while hidden.
    void Draw() override;

private:
    std::wstring m_text;
    float m_wrapWidth;
};
} // namespace Brantle
