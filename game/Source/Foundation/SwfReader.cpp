/*
 * Implements the header's bounds-checked reads. Each byte-level read first drops any bit-field
 * leftovers with AlignToByte and then calls Need before touching memory. Bit reads pull whole
 * bytes into m_bitBuffer and hand them out most significant bit first.
 */
#include "Foundation/SwfReader.h"

#include "Foundation/SwfError.h"

namespace Quillbeck
{
void SwfReader::Need(std::size_t count) const
{
    // m_position never exceeds m_size, so the subtraction cannot wrap, and comparing against it
    // rather than adding count to m_position keeps a huge count from wrapping past the check.
    if (count > m_size - m_position)
        throw SwfError("a field runs past the end of the tag");
}

std::uint8_t SwfReader::ReadU8()
{
    AlignToByte();
    Need(1);
    return m_data[m_position++];
}

std::uint16_t SwfReader::ReadU16()
{
    AlignToByte();
    Need(2);
    // Little-endian: bytes 0x34 0x12 give 0x1234.
    const std::uint16_t value = static_cast<std::uint16_t>(m_data[m_position] | m_data[m_position + 1] << 8);
    m_position += 2;
    return value;
}

std::uint32_t SwfReader::ReadU32()
{
    AlignToByte();
    Need(4);
    std::uint32_t value = 0;
    // Built from the highest byte down, so bytes 01 02 03 04 give 0x04030201.
    for (int i = 3; i >= 0; --i)
        value = value << 8 | m_data[m_position + static_cast<std::size_t>(i)];
    m_position += 4;
    return value;
}

void SwfReader::Skip(std::size_t count)
{
    AlignToByte();
    Need(count);
    m_position += count;
}

SwfReader SwfReader::Sub(std::size_t count)
{
    AlignToByte();
    Need(count);
    SwfReader sub(m_data + m_position, count);
    m_position += count;
    return sub;
}

std::string SwfReader::ReadString()
{
    AlignToByte();
    std::string text;
    for (;;)
    {
        const std::uint8_t c = ReadU8();
        if (c == 0)
            return text;
        text += static_cast<char>(c);
    }
}

std::uint32_t SwfReader::ReadUBits(int count)
{
    if (count < 0 || count > 32)
        throw SwfError("a bit field is wider than 32 bits");
    std::uint64_t value = 0;
    for (int i = 0; i < count; ++i)
    {
        if (m_bitCount == 0)
        {
            Need(1);
            m_bitBuffer = m_data[m_position++];
            m_bitCount = 8;
        }
        --m_bitCount;
        // Takes bits from the top of the buffered byte: with 0xA0 buffered, a 3-bit read yields
        // 101, which is 5.
        value = value << 1 | ((m_bitBuffer >> m_bitCount) & 1u);
    }
    return static_cast<std::uint32_t>(value);
}

std::int32_t SwfReader::ReadSBits(int count)
{
    const std::uint32_t value = ReadUBits(count);
    if (count > 0 && count < 32 && (value >> (count - 1)) != 0)
        return static_cast<std::int32_t>(static_cast<std::int64_t>(value) - (std::int64_t{1} << count));
    return static_cast<std::int32_t>(value);
}
} // namespace Quillbeck
