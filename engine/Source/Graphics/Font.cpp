/*
 * Provides the measuring helpers shared by every font, built only on the per-character GetAdvance,
 * GetGlyph and GetLineHeight.
 */
#include "Graphics/Font.h"

#include "Graphics/WrappedTextLines.h"

namespace Brantle::Graphics
{
int Font::GetTextWidth(const wchar_t* text)
{
    int width = 0;
    for (int i = 0; text && text[i] != 0; ++i)
        width += GetAdvance(text[i], text[i + 1]);
    return width;
}

bool Font::HasGlyph(wchar_t c)
{
    if (c == L' ')
        return true;
    Glyph glyph;
    GetGlyph(c, &glyph);
    return glyph.image && glyph.sourceRect.width > 0;
}

int Font::GetWrappedTextHeight(const wchar_t* text, float maxWidth)
{
    if (!text || text[0] == 0)
        return 0;
    if (maxWidth < 1.0f)
        return GetLineHeight();
    WrappedTextLines lines;
    lines.Find(*this, text, maxWidth);
    const int count = lines.GetLineCount();
    // Lines are counted by WrappedTextLines, the same breaking used for drawing; a gap is added
    // only between lines, so 3 lines give two gaps.
    return count * GetLineHeight() + WrappedTextLines::LineGap * (count - 1);
}
} // namespace Brantle::Graphics
