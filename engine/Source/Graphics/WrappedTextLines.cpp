#include "Graphics/WrappedTextLines.h"

#include "Graphics/Font.h"

namespace Brantle::Graphics
{
void WrappedTextLines::Find(Font& font, const wchar_t* text, float maxWidth)
{
    m_breaks.clear();
    m_widths.clear();
    m_breaks.reserve(8);
    m_widths.reserve(8);

    int lineWidth = 0;
    int lastSpace = -1;
    int widthBeforeSpace = 0; // the line's width up to its last space
    int sinceSpace = 0;       // advances of the characters after that space
    for (int i = 0; text && text[i] != 0; ++i)
    {
        if (text[i] == L'\n')
        {
            m_breaks.push_back(i);
            m_widths.push_back(lineWidth);
            lineWidth = 0;
            sinceSpace = 0;
            lastSpace = -1;
            continue;
        }
        const bool space = text[i] == L' ';
        if (space)
        {
            lastSpace = i;
            widthBeforeSpace = lineWidth;
            sinceSpace = 0;
        }
        const int advance = font.GetAdvance(text[i], text[i + 1]);
        if (maxWidth < static_cast<float>(lineWidth + advance))
        {
            if (lastSpace < 0 || lastSpace == i)
            {
                // No space to break at (the character stays at the end of
                // this line), or the overflowing character is the space.
                m_breaks.push_back(i);
                m_widths.push_back(lineWidth);
                lineWidth = 0;
            }
            else
            {
                // The space is dropped; the word after it, the overflowing
                // character included, starts the next line.
                m_breaks.push_back(lastSpace);
                m_widths.push_back(widthBeforeSpace);
                lineWidth = sinceSpace + advance;
            }
            sinceSpace = 0;
            lastSpace = -1;
        }
        else
        {
            lineWidth += advance;
            if (!space)
                sinceSpace += advance;
        }
    }
    m_widths.push_back(lineWidth);
}
} // namespace Brantle::Graphics
