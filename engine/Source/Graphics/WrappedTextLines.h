// Where a text breaks into lines no wider than a limit, and each line's width.
// Shared by Graphics::DrawWrappedText and Font::GetWrappedTextHeight so that
// measuring and drawing always agree.
//
// Rules: a newline always breaks (at its index). A character that does not fit
// breaks the line at the last space of the line (the space is dropped and the
// characters after it, the one that did not fit included, start the next line
// and count in its width), or, with no space on the line, at that character
// itself, which stays at the end of the line without counting in its width. A
// break's index is the character where the line ends; the text has breaks + 1
// lines. Widths are those of the glyphs drawn, so aligned lines line up.
#pragma once

#include <vector>

namespace Brantle::Graphics
{
class Font;

class WrappedTextLines
{
public:
    // Breaks text (null counts as empty) for maxWidth with font's advances.
    void Find(Font& font, const wchar_t* text, float maxWidth);

    int GetLineCount() const { return static_cast<int>(m_breaks.size()) + 1; }
    int GetBreakCount() const { return static_cast<int>(m_breaks.size()); }
    // Index in the text of break i.
    int GetBreak(int i) const { return m_breaks[i]; }
    // Width of line i (0 .. GetLineCount() - 1).
    int GetLineWidth(int i) const { return m_widths[i]; }

    // Pixels between two lines.
    static constexpr int LineGap = 2;

private:
    std::vector<int> m_breaks;
    std::vector<int> m_widths;
};
} // namespace Brantle::Graphics
