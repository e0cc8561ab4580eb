// Stock IFontComponent: a font pointer, not owned; the resource manager keeps fonts alive.
#pragma once

#include "Framework/IFontComponent.h"

namespace Brantle
{
class FontComponent : public IFontComponent
{
public:
    explicit FontComponent(Graphics::Font* font = nullptr) : m_font(font) {}
    bool HasFont() const override { return m_font != nullptr; }
    Graphics::Font* GetFont() const override { return m_font; }
    void SetFont(Graphics::Font* font) override { m_font = font; }
    virtual ~FontComponent() = default;

private:
    Graphics::Font* m_font;
};
} // namespace Brantle
