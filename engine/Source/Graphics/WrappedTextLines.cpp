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
    int sinceSpace = 0;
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
        if (text[i] == L' ')
        {
            lastSpace = i;
            sinceSpace = 0;
        }
        const int advance = font.GetAdvance(text[i], text[i + 1]);
        if (maxWidth < static_cast<float>(lineWidth + advance))
        {
            if (lastSpace < 0)
            {
                m_breaks.push_back(i);
                m_widths.push_back(lineWidth);
                lineWidth = 0;
            }
            else
            {
                m_breaks.push_back(lastSpace);
                m_widths.push_back(lineWidth - sinceSpace);
                lineWidth = sinceSpace;
            }
            // The advance of the overflowing character is not counted.
            sinceSpace = 0;
            lastSpace = -1;
        }
        else
        {
            lineWidth += advance;
            sinceSpace += advance;
        }
    }
    m_widths.push_back(lineWidth);
}
} // namespace Brantle::Graphics
