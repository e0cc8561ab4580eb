// Reads the fields of a movie file from a span of bytes: little-endian
// integers, null-terminated strings and the bit fields of the format (most
// significant bit first). Every read checks the bytes that remain and throws
// SwfError when a field runs past the end, so a damaged file can never make
// the reader look outside its span.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace Quillbeck
{
class SwfReader
{
public:
    SwfReader(const std::uint8_t* data, std::size_t size) : m_data(data), m_size(size) {}

    std::size_t GetPosition() const { return m_position; }
    std::size_t GetSize() const { return m_size; }
    std::size_t GetRemaining() const { return m_size - m_position; }
    const std::uint8_t* GetCurrent() const { return m_data + m_position; }

    std::uint8_t ReadU8();
    std::uint16_t ReadU16();
    std::int16_t ReadS16() { return static_cast<std::int16_t>(ReadU16()); }
    std::uint32_t ReadU32();
    // Skips count bytes; throws when fewer remain.
    void Skip(std::size_t count);
    // A reader over the next count bytes, which this reader skips.
    SwfReader Sub(std::size_t count);
    // UTF-8 text up to its terminating 0 (which is consumed).
    std::string ReadString();

    // Bit fields: up to 32 bits; a byte read first drops the bits left over.
    std::uint32_t ReadUBits(int count);
    std::int32_t ReadSBits(int count);
    // 16.16 fixed point in count bits.
    double ReadFBits(int count) { return ReadSBits(count) / 65536.0; }
    void AlignToByte() { m_bitCount = 0; }

private:
    void Need(std::size_t count) const;

    const std::uint8_t* m_data;
    std::size_t m_size;
    std::size_t m_position = 0;
    std::uint32_t m_bitBuffer = 0;
    int m_bitCount = 0;
};
} // namespace Quillbeck
