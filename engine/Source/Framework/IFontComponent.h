// Component: the font an object draws its text with (not owned).
#pragma once

namespace Brantle::Graphics
{
class Font;
}

namespace Brantle
{
class IFontComponent
{
public:
    virtual bool HasFont() const = 0;
    virtual Graphics::Font* GetFont() const = 0;
    virtual void SetFont(Graphics::Font* font) = 0;

protected:
    ~IFontComponent() = default;
};
} // namespace Brantle
