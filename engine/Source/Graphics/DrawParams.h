// DrawParams: how one drawing call draws. Passed by reference to every canvas
// operation and drawing helper; a plain value (copying shares the font pointer).
#pragma once

#include "Base/ColorF.h"
#include "Base/Rect.h"

namespace Brantle::Graphics
{
class Font;

struct DrawParams
{
    // flags bits.
    static constexpr int UseSourceRect = 1; // draw only sourceRect of the image
    static constexpr int Blend = 2;         // blend over what is there (images: only those with alpha)

    Font* font = nullptr; // not owned
    ColorF color{1.0f, 1.0f, 1.0f, 1.0f};
    ColorF color2{0.0f, 0.0f, 0.0f, 1.0f}; // second colour of image strips only
    ColorF imageColor{1.0f, 1.0f, 1.0f, 1.0f};
    // The default covers everything.
    Rect<int> clipRect{-1073741824, -1073741824, 2147483647, 2147483647};
    Rect<int> sourceRect{0, 0, 0, 0};
    int flags = Blend;
    int halign = 0; // 0 left, 1 centre, 2 right: where x lies on the drawn item
    int valign = 0; // 0 top, 1 middle, 2 bottom

    static DrawParams& Copy(DrawParams& out, const DrawParams& from)
    {
        out = from;
        return out;
    }

    DrawParams& SetColor(const ColorF& value)
    {
        color = value;
        return *this;
    }
    DrawParams& SetImageColor(const ColorF& value)
    {
        imageColor = value;
        return *this;
    }
    DrawParams& SetHAlign(int value)
    {
        halign = value;
        return *this;
    }
    DrawParams& SetVAlign(int value)
    {
        valign = value;
        return *this;
    }
    DrawParams& ClearHAlign() { return SetHAlign(0); }
    DrawParams& ClearVAlign() { return SetVAlign(0); }
    DrawParams& SetClipRect(int x, int y, int width, int height)
    {
        clipRect = Rect<int>(x, y, width, height);
        return *this;
    }
    DrawParams& SetSourceRect(const Rect<int>& value)
    {
        sourceRect = value;
        flags |= UseSourceRect;
        return *this;
    }
};
} // namespace Brantle::Graphics
