// The game's plain text sprite: a wide string drawn in a font and colour at
// the object's location, aligned by the object's alignment, on one line or
// wrapped within wrapWidth pixels (0: one line). The bounds are sized to the
// text: width = the font's width of the text, height = its line height; a
// text change recomputes the width, a font change both. Without a font the
// size is 0 x 0 and nothing is drawn. The font is not owned.
//
// UI thread; lives in a screen's object database.
#pragma once

#include "Base/ColorF.h"
#include "Base/Vector2.h"
#include "Foundation/MyMovingObject.h"
#include "Framework/FontComponent.h"

#include <string>

namespace Quillbeck
{
class MyTextSpriteObject : public MyMovingObject, public Brantle::FontComponent
{
public:
    MyTextSpriteObject(float depth, const Brantle::Vector2<float>& location, const std::wstring& text,
                       Brantle::Graphics::Font* font, const Brantle::ColorF& color, float wrapWidth = 0.0f);

    const std::wstring& GetText() const { return m_text; }
    void SetText(const std::wstring& text);
    void SetFont(Brantle::Graphics::Font* font) override;
    float GetWrapWidth() const { return m_wrapWidth; }

    void Draw() override;

private:
    void UpdateWidth();

    std::wstring m_text;
    float m_wrapWidth;
};
} // namespace Quillbeck
