// Where a screen shows a player's name: the font it draws the name in and the
// widest the name may be there, in pixels, to show whole and clear of what
// stands beside it. The new-profile box refuses a letter that would make the
// name too wide for any screen's room. A screen that draws the name reports
// its room or throws (a font or layout entry that is missing): it never
// reports a room without a font for a name it draws.
#pragma once

#include "Graphics/Font.h"

#include <string>

namespace Quillbeck
{
struct PlayerNameRoom
{
    // Pixels kept clear between a name and what stands beside it.
    static constexpr int Gap = 6;

    // The room of a screen that draws the name in the loaded font of that
    // name. Throws engine_error naming the screen and the font when no such
    // font is loaded.
    static PlayerNameRoom InFont(const char* screen, const char* fontName, int width);

    // Not owned (the resource manager keeps fonts); null only where the
    // screen's layout has no name to draw (the delete question's is
    // optional), so any name fits.
    Brantle::Graphics::Font* font = nullptr;
    int width = 0;

    bool Fits(const std::wstring& name) const { return !font || font->GetTextWidth(name.c_str()) <= width; }
};
} // namespace Quillbeck
