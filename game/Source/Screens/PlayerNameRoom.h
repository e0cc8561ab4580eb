// Where a screen shows a player's name: the font it draws the name in and the
// widest the name may be there, in pixels, to show whole and clear of what
// stands beside it. The new-profile box refuses a letter that would make the
// name too wide for any screen's room.
#pragma once

#include "Graphics/Font.h"

#include <string>

namespace Quillbeck
{
struct PlayerNameRoom
{
    // Pixels kept clear between a name and what stands beside it.
    static constexpr int Gap = 6;

    // Not owned (the resource manager keeps fonts); null: the screen draws no
    // name, so any name fits.
    Brantle::Graphics::Font* font = nullptr;
    int width = 0;

    bool Fits(const std::wstring& name) const { return !font || font->GetTextWidth(name.c_str()) <= width; }
};
} // namespace Quillbeck
