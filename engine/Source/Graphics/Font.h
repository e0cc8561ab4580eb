// Font: the interface the drawing helpers draw text through. A font hands out,
// per character, a glyph image and its rectangle, the line height and the
// advance from one character to the next. Image fonts and TrueType fonts
// derive from it.
//
// Text is zero-terminated wide text; a null text counts as empty. Nothing here
// throws.
#pragma once

#include "Graphics/Glyph.h"

namespace Brantle::Graphics
{
class Font
{
public:
    virtual ~Font() = default;

    // Fills out with c's image and rectangle (no image for a character the
    // font does not have).
    virtual void GetGlyph(wchar_t c, Glyph* out) = 0;
    // Pixels of one line.
    virtual int GetLineHeight() = 0;
    // Pixels from the start of c to the start of next (next is 0 at the end of
    // a text).
    virtual int GetAdvance(wchar_t c, wchar_t next) = 0;
    // Whether the font draws c as itself rather than leaving it out or showing
    // a stand-in shape. Here: c has a glyph image of some width, or is the space.
    virtual bool HasGlyph(wchar_t c);

    // The sum of the advances of the text's characters, each paired with the
    // one after it.
    int GetTextWidth(const wchar_t* text);
    // The height of the text broken into lines no wider than maxWidth, as
    // Graphics::DrawWrappedText breaks it: lines * line height + 2 * (lines - 1).
    // 0 for an empty text; one line height when maxWidth < 1.
    int GetWrappedTextHeight(const wchar_t* text, float maxWidth);

protected:
    Font() = default;
    Font(const Font&) = default;
    Font& operator=(const Font&) = default;
};
} // namespace Brantle::Graphics
