// The metrics file of an image font ("<src>.txt"): whitespace-separated decimal
// integers and single characters, in this order:
//   top height spacing mode spaceWidth count
//   count records: character position width
//   mode 2 only: count x count kerning values, row i for the i-th listed
//   character as the first of a pair, column j for the j-th as the second.
// A character is one non-blank character of the code range 0..255: a UTF-8
// sequence of it ("\xC3\xB6" for U+00F6), else one byte standing for its own
// code (a Latin-1 file); a UTF-8 character beyond U+00FF is an error. The
// space cannot be listed, hence spaceWidth. Mode 0 advances every
// character by spacing, mode 1 by spacing + width, mode 2 adds the kerning.
// Kerning values are kept as signed bytes. The text ends at its end or at a
// zero byte.
//
// Parse checks what the file alone can tell; CheckStrip what needs the strip
// image. A file that fails either makes no font.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace Brantle::Graphics
{
struct ImageFontMetrics
{
    struct Record
    {
        unsigned char character = 0;
        int position = 0; // x in the strip
        int width = 0;
    };

    // Limits a file must keep.
    static constexpr int MaxRecords = 256;
    static constexpr int MaxGlyphSize = 1024; // heights and widths: 1 .. this
    static constexpr int MaxSpacing = 1024;   // spacing and spaceWidth: -this .. this

    int top = 0;
    int height = 0;
    int spacing = 0;
    int mode = 0; // 0 fixed, 1 proportional, 2 proportional with kerning
    int spaceWidth = 0;
    std::vector<Record> records;      // in file order
    std::vector<std::int8_t> kerning; // mode 2: records.size() squared, row by row

    // Reads text (size bytes, need not be zero-terminated). False, with the
    // reason in error, for a malformed file: a missing or non-numeric item, a
    // character beyond U+00FF, a
    // mode other than 0, 1 or 2, a count outside 0..256 or larger than the
    // records present, a height or width outside 1..1024, a negative top or
    // position, spacing or spaceWidth outside -1024..1024, or a short kerning table.
    bool Parse(const char* text, std::size_t size, std::string& error);
    // False, with the reason in error, when a glyph lies outside a strip of
    // this size (top + height rows, position + width columns).
    bool CheckStrip(int stripWidth, int stripHeight, std::string& error) const;
};
} // namespace Brantle::Graphics
