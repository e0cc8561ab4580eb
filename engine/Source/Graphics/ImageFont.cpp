/*
 * Answers glyph, advance and presence queries from two 256-entry tables and an optional sheet
 * image, with a per-pair kerning table that is either full or empty.
 */
#include "Graphics/ImageFont.h"

#include "Graphics/Image.h"

namespace Brantle::Graphics
{
namespace
{
bool InTable(wchar_t c)
{
    // The unsigned cast also puts negative values of a signed wchar_t out of range.
    return static_cast<std::uint32_t>(c) < static_cast<std::uint32_t>(ImageFont::CharacterCount);
}
} // namespace

ImageFont::ImageFont(int top, int height, int spacing, bool proportional, int spaceWidth,
                     std::vector<std::int8_t> kerning, const Table& widths, const Table& positions,
                     std::unique_ptr<Image> sheet)
    : m_top(top), m_height(height), m_spacing(spacing), m_proportional(proportional),
      m_spaceWidth(spaceWidth), m_kerning(std::move(kerning)), m_widths(widths), m_positions(positions),
      m_sheet(std::move(sheet))
{
    // A wrongly sized kerning table is dropped, so the index in GetAdvance stays in bounds and the
    // font simply has no kerning.
    if (m_kerning.size() != static_cast<std::size_t>(CharacterCount) * CharacterCount)
        m_kerning.clear();
}

ImageFont::~ImageFont() = default;

void ImageFont::GetGlyph(wchar_t c, Glyph* out)
{
    // Without a sheet there is nothing to draw (and no width to divide by).
    if (!InTable(c) || !m_sheet || m_sheet->GetWidth() <= 0)
    {
        *out = Glyph();
        return;
    }
    const int sheetWidth = m_sheet->GetWidth();
    const int position = m_positions[c];
    out->image = m_sheet.get();
    // Decodes the packed position: position 300 on a 128-wide sheet with height 12 and top 0 gives
    // x = 44 and y = 2 * 14 = 28.
    out->sourceRect = Rect<int>(position % sheetWidth, position / sheetWidth * (m_height + 2) + m_top,
                                m_widths[c], m_height);
}

bool ImageFont::HasGlyph(wchar_t c)
{
    return c == L' ' || (InTable(c) && m_widths[c] > 0);
}

int ImageFont::GetAdvance(wchar_t c, wchar_t next)
{
    if (!InTable(c) || !InTable(next))
        return 0;
    if (!m_proportional)
        return m_spacing;
    int advance = m_spacing + (c == L' ' ? m_spaceWidth : m_widths[c]);
    if (!m_kerning.empty())
        advance += m_kerning[static_cast<std::size_t>(c) * CharacterCount + static_cast<std::size_t>(next)];
    return advance;
}
} // namespace Brantle::Graphics
