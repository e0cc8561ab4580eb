/*
 * Parses and checks the text metrics of an image font. MetricsReader reads integers and characters
 * (a byte or a UTF-8 sequence) from text that may lack a terminator, stopping at the first NUL or
 * the given size. Parse reads six header integers, then count records of character, position and
 * width, then, in mode 2, count * count kerning values. Each value is checked against its range,
 * and failure returns false with a message naming the field. After a failure, records may hold
 * what was read so far. CheckStrip is used separately, once the strip image is known, to check
 * every glyph lies inside it.
 */
#include "Graphics/ImageFontMetrics.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>

namespace Brantle::Graphics
{
namespace
{
// Formatted reading of the metrics text as a C-locale stream would read it.
class MetricsReader
{
public:
    // A null text gives an empty reader, so every read fails.
    MetricsReader(const char* text, std::size_t size)
        : m_text(text), m_end(text + (text ? strnlen(text, size) : 0)), m_position(text)
    {
    }

    // Accepts an optional sign and decimal digits; with no digit it fails.
    bool ReadInt(int& value)
    {
        SkipBlanks();
        bool negative = false;
        if (m_position < m_end && (*m_position == '+' || *m_position == '-'))
            negative = *m_position++ == '-';
        if (m_position >= m_end || !IsDigit(*m_position))
            return false;
        long long magnitude = 0;
        while (m_position < m_end && IsDigit(*m_position))
        {
            magnitude = magnitude * 10 + (*m_position++ - '0');
            // Capping the magnitude at INT_MAX + 1 stops long digit runs overflowing and still
            // lets -2147483648 through; +2147483648 is rejected just below.
            if (magnitude > static_cast<long long>(std::numeric_limits<int>::max()) + 1)
                return false;
        }
        const long long signedValue = negative ? -magnitude : magnitude;
        if (signedValue > std::numeric_limits<int>::max())
            return false;
        value = static_cast<int>(signedValue);
        return true;
    }

    // A character below 256; code is what was read, also when it is larger.
    bool ReadCharacter(std::uint32_t& code)
    {
        SkipBlanks();
        if (m_position >= m_end)
            return false;
        const auto byte = [this](std::ptrdiff_t i) { return static_cast<unsigned char>(m_position[i]); };
        // Checks that byte i exists and is a UTF-8 continuation byte, so a truncated sequence is
        // never read past the end.
        const auto continuation = [&](std::ptrdiff_t i)
        { return m_end - m_position > i && (byte(i) & 0xC0) == 0x80; };
        const unsigned char lead = byte(0);
        // A byte that starts no whole UTF-8 sequence stands for itself.
        int length = 1;
        // C0, C1 and leads above F4 start no valid sequence, so they count as single bytes, as
        // does a lead missing its continuations.
        if (lead >= 0xC2 && lead <= 0xDF && continuation(1))
            length = 2;
        else if (lead >= 0xE0 && lead <= 0xEF && continuation(1) && continuation(2))
            length = 3;
        else if (lead >= 0xF0 && lead <= 0xF4 && continuation(1) && continuation(2) && continuation(3))
            length = 4;
        if (length == 1)
            code = lead;
        else
        {
            // The mask keeps the lead's payload bits (0x1F, 0x0F, 0x07 for lengths 2, 3, 4): bytes
            // C3 A9 give 3 << 6 | 0x29 = 0xE9.
            code = lead & (0x7F >> length);
            for (int i = 1; i < length; ++i)
                code = code << 6 | (byte(i) & 0x3F);
        }
        m_position += length;
        return true;
    }

private:
    static bool IsDigit(char c) { return c >= '0' && c <= '9'; }
    // Space plus tab through carriage return, the C-locale whitespace set.
    static bool IsBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
    void SkipBlanks()
    {
        while (m_position < m_end && IsBlank(*m_position))
            ++m_position;
    }

    const char* m_text;
    const char* m_end;
    const char* m_position;
};

bool Fail(std::string& error, const std::string& reason)
{
    error = reason;
    return false;
}

bool InRange(int value, int low, int high)
{
    return value >= low && value <= high;
}
} // namespace

bool ImageFontMetrics::Parse(const char* text, std::size_t size, std::string& error)
{
    MetricsReader reader(text, size);
    // Earlier contents are dropped; header fields are overwritten as they are read.
    records.clear();
    kerning.clear();
    int count = 0;
    // The header order is top, height, spacing, mode, space width, count.
    if (!reader.ReadInt(top) || !reader.ReadInt(height) || !reader.ReadInt(spacing) ||
        !reader.ReadInt(mode) || !reader.ReadInt(spaceWidth) || !reader.ReadInt(count))
        return Fail(error, "the header (top, height, spacing, mode, space width, count) is incomplete");
    if (!InRange(mode, 0, 2))
        return Fail(error, "mode " + std::to_string(mode) + " is not 0, 1 or 2");
    if (top < 0)
        return Fail(error, "top " + std::to_string(top) + " is negative");
    if (!InRange(height, 1, MaxGlyphSize))
        return Fail(error,
                    "height " + std::to_string(height) + " is outside 1.." + std::to_string(MaxGlyphSize));
    if (!InRange(spacing, -MaxSpacing, MaxSpacing) || !InRange(spaceWidth, -MaxSpacing, MaxSpacing))
        return Fail(error, "spacing or space width is outside -" + std::to_string(MaxSpacing) + ".." +
                               std::to_string(MaxSpacing));
    if (!InRange(count, 0, MaxRecords))
        return Fail(error,
                    "glyph count " + std::to_string(count) + " is outside 0.." + std::to_string(MaxRecords));

    // count has already been bounded by MaxRecords, so this reservation is bounded too.
    records.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
    {
        Record record;
        std::uint32_t code = 0;
        if (!reader.ReadCharacter(code) || !reader.ReadInt(record.position) || !reader.ReadInt(record.width))
            return Fail(error, "glyph record " + std::to_string(i + 1) + " of " + std::to_string(count) +
                                   " is missing or incomplete");
        // Any three- or four-byte sequence yields at least 0x800 and is rejected here; only byte
        // values and two-byte sequences up to 0xFF pass.
        if (code > 0xFF)
        {
            char name[16];
            std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(code));
            return Fail(error,
                        "glyph record " + std::to_string(i + 1) + " lists " + name + ", beyond U+00FF");
        }
        record.character = static_cast<unsigned char>(code);
        if (record.position < 0)
            return Fail(error, "glyph record " + std::to_string(i + 1) + " has a negative position");
        if (!InRange(record.width, 1, MaxGlyphSize))
            return Fail(error, "glyph record " + std::to_string(i + 1) + " has width " +
                                   std::to_string(record.width) + ", outside 1.." +
                                   std::to_string(MaxGlyphSize));
        records.push_back(record);
    }

    // The kerning matrix is row-major in record order, first record by second.
    if (mode == 2)
    {
        kerning.reserve(static_cast<std::size_t>(count) * static_cast<std::size_t>(count));
        for (int i = 0; i < count * count; ++i)
        {
            int value = 0;
            if (!reader.ReadInt(value))
                return Fail(error, "the kerning table ends after " + std::to_string(i) + " of " +
                                       std::to_string(count * count) + " values");
            kerning.push_back(static_cast<std::int8_t>(value)); // kept as a signed byte
        }
    }
    return true;
}

bool ImageFontMetrics::CheckStrip(int stripWidth, int stripHeight, std::string& error) const
{
    // Written as a subtraction to avoid overflowing top + height: top 2 and height 12 fit a strip
    // of height 14 but not 13.
    if (top > stripHeight - height)
        return Fail(error, "glyph rows " + std::to_string(top) + ".." + std::to_string(top + height - 1) +
                               " lie outside the strip of height " + std::to_string(stripHeight));
    for (std::size_t i = 0; i < records.size(); ++i)
        if (records[i].position > stripWidth - records[i].width)
            return Fail(error, "glyph record " + std::to_string(i + 1) + " lies outside the strip of width " +
                                   std::to_string(stripWidth));
    return true;
}
} // namespace Brantle::Graphics
