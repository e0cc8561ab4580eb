#include "Graphics/GifLzwDecode.h"

namespace Brantle::Graphics
{
namespace
{
// GIF codes have at most 12 bits; a full table stops growing (the encoder
// sends a clear code when it wants a new one).
constexpr int MaxCodeSize = 12;
constexpr int MaxCodes = 1 << MaxCodeSize;

// Where the next pixel goes: row by row, or the four interlace passes
// (rows 0, 8, 16 ...; then 4, 12 ...; then 2, 6 ...; then 1, 3 ...).
class PixelCursor
{
public:
    PixelCursor(int width, int height, bool interlaced)
        : m_width(width), m_height(height), m_interlaced(interlaced)
    {
    }

    int GetRow() const { return m_row; }
    int GetColumn() const { return m_column; }

    void Advance()
    {
        if (++m_column < m_width)
            return;
        m_column = 0;
        if (!m_interlaced)
        {
            ++m_row;
            return;
        }
        static constexpr int Start[4] = {0, 4, 2, 1};
        static constexpr int Step[4] = {8, 8, 4, 2};
        m_row += Step[m_pass];
        // A pass whose first row lies below the picture is skipped.
        while (m_row >= m_height && m_pass < 3)
            m_row = Start[++m_pass];
    }

private:
    int m_width;
    int m_height;
    bool m_interlaced;
    int m_row = 0;
    int m_column = 0;
    int m_pass = 0;
};

// The code of size bits at bit position, least significant bit first. The
// caller has checked that the whole code lies inside the data.
int ReadCode(const std::uint8_t* data, std::size_t bitPosition, int size)
{
    std::size_t byte = bitPosition / 8;
    const int shift = static_cast<int>(bitPosition % 8);
    std::uint32_t word = data[byte];
    if (shift + size > 8)
        word |= std::uint32_t(data[byte + 1]) << 8;
    if (shift + size > 16)
        word |= std::uint32_t(data[byte + 2]) << 16;
    return static_cast<int>((word >> shift) & ((1u << size) - 1));
}
} // namespace

std::size_t GifLzwDecode(const std::uint8_t* data, std::size_t size, std::uint8_t* indexes, int minCodeSize,
                         int stride, int width, int height, bool interlaced)
{
    if (minCodeSize < 2 || minCodeSize > 8 || width < 0 || height < 0 || stride < width)
        return 0;
    if (!data)
        size = 0;

    const int clear = 1 << minCodeSize;
    const int end = clear + 1;
    const int firstFree = clear + 2;
    int codeSize = minCodeSize + 1;
    int nextFree = firstFree;
    int previous = clear;
    int previousFirst = 0; // first index of the previous code's string

    // Each entry above the roots is a prefix code and one more index.
    std::uint16_t prefix[MaxCodes];
    std::uint8_t suffix[MaxCodes];
    std::uint8_t stack[MaxCodes + 1];
    for (int i = 0; i < clear; ++i)
    {
        prefix[i] = 0;
        suffix[i] = static_cast<std::uint8_t>(i);
    }

    const std::size_t totalBits = size * 8;
    std::size_t bitPosition = 0;
    const long long total = static_cast<long long>(width) * height;
    long long written = 0;
    PixelCursor cursor(width, height, interlaced);

    while (written < total)
    {
        if (bitPosition + static_cast<std::size_t>(codeSize) > totalBits)
            break; // the data ran out
        const int code = ReadCode(data, bitPosition, codeSize);
        bitPosition += static_cast<std::size_t>(codeSize);
        if (code == end)
            break;
        if (code == clear)
        {
            codeSize = minCodeSize + 1;
            nextFree = firstFree;
            previous = clear;
            continue;
        }
        // Only codes already in the table, or the one about to be defined
        // from the previous string, can appear.
        if (code > nextFree || (code == nextFree && previous == clear))
            return 0;

        // The string, last index first.
        int length = 0;
        int walk = code;
        if (code == nextFree)
        {
            stack[length++] = static_cast<std::uint8_t>(previousFirst);
            walk = previous;
        }
        while (walk > end)
        {
            if (length >= MaxCodes)
                return 0;
            stack[length++] = suffix[walk];
            walk = prefix[walk];
        }
        stack[length++] = static_cast<std::uint8_t>(walk);
        const int first = walk;

        if (previous != clear && nextFree < MaxCodes)
        {
            prefix[nextFree] = static_cast<std::uint16_t>(previous);
            suffix[nextFree] = static_cast<std::uint8_t>(first);
            ++nextFree;
            if (nextFree == (1 << codeSize) && codeSize < MaxCodeSize)
                ++codeSize;
        }
        previous = code;
        previousFirst = first;

        while (length > 0 && written < total)
        {
            const int row = cursor.GetRow();
            if (row >= height)
                return bitPosition;
            indexes[static_cast<std::size_t>(row) * static_cast<std::size_t>(stride) +
                    static_cast<std::size_t>(cursor.GetColumn())] = stack[--length];
            cursor.Advance();
            ++written;
        }
    }
    return bitPosition;
}
} // namespace Brantle::Graphics
