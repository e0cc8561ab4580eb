// A font drawn from a prepared glyph sheet: every character code below 256 has
// a width and a position on the sheet, all glyphs share one height, and the
// advance is either fixed or the glyph's width, with an optional kerning table
// of signed bytes per pair. The sheet holds the glyphs in bands of height + 2
// pixels: a position p lies at (p mod sheet width, (p div sheet width) *
// (height + 2) + top). FontResourceFactory builds these from a strip image and
// its metrics file (ImageFontBuilder).
//
// Characters from 256 up have no glyph and no advance. A font without a sheet
// (its image did not load) measures as usual but draws nothing. Nothing throws.
#pragma once

#include "Graphics/Font.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace Brantle::Graphics
{
class Image;

class ImageFont : public Font
{
public:
    static constexpr int CharacterCount = 256;
    using Table = std::array<int, CharacterCount>;

    // kerning is empty or holds 256 x 256 entries, [first * 256 + second].
    // Takes the tables and the sheet (which may be null).
    ImageFont(int top, int height, int spacing, bool proportional, int spaceWidth,
              std::vector<std::int8_t> kerning, const Table& widths, const Table& positions,
              std::unique_ptr<Image> sheet);
    ~ImageFont() override;
    ImageFont(const ImageFont&) = delete;
    ImageFont& operator=(const ImageFont&) = delete;

    void GetGlyph(wchar_t c, Glyph* out) override;
    int GetLineHeight() override { return m_height; }
    // Fixed: spacing. Proportional: spacing + the glyph's width (spaceWidth for
    // the space) + the pair's kerning. 0 when either character is 256 or above.
    int GetAdvance(wchar_t c, wchar_t next) override;
    // A code below 256 the metrics listed (a width above 0), or the space;
    // whether the sheet loaded does not count.
    bool HasGlyph(wchar_t c) override;

    Image* GetSheet() const { return m_sheet.get(); }
    int GetPosition(int code) const { return m_positions[code]; }
    int GetWidth(int code) const { return m_widths[code]; }

private:
    int m_top;
    int m_height;
    int m_spacing;
    bool m_proportional;
    int m_spaceWidth;
    std::vector<std::int8_t> m_kerning;
    Table m_widths;
    Table m_positions;
    std::unique_ptr<Image> m_sheet;
};
} // namespace Brantle::Graphics
