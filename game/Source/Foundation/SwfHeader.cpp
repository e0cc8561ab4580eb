/*
 * Reads a movie's fixed header and scans its first tags for a background colour, never touching
 * bytes outside those given. Parse checks the signature and declared length. It then hands a plain
 * body straight to ParseBody, or first inflates at most MaxHeaderBytes of a compressed body into a
 * stack buffer. ParseBody decodes the bit-packed frame rectangle, the rate and the count.
 * FindBackgroundColor then walks tag headers until End, the colour tag, or the end of the bytes.
 */
#include "Foundation/SwfHeader.h"

#include <zlib.h>

#include <algorithm>
#include <climits>
#include <cstring>

namespace Quillbeck
{
namespace
{
constexpr std::size_t SignatureBytes = 8;
constexpr std::uint32_t LongTagLength = 0x3F;

std::uint32_t ReadUInt32(const std::uint8_t* bytes)
{
    return static_cast<std::uint32_t>(bytes[0]) | static_cast<std::uint32_t>(bytes[1]) << 8 |
           static_cast<std::uint32_t>(bytes[2]) << 16 | static_cast<std::uint32_t>(bytes[3]) << 24;
}

std::uint16_t ReadUInt16(const std::uint8_t* bytes)
{
    return static_cast<std::uint16_t>(bytes[0] | bytes[1] << 8);
}

bool Fail(std::string* error, const char* reason)
{
    if (error)
        *error = reason;
    return false;
}

// Reads fields of any width up to 31 bits, most significant bit first; the
// caller has checked that the bits are there.
class BitReader
{
public:
    explicit BitReader(const std::uint8_t* bytes) : m_bytes(bytes) {}

    std::uint32_t ReadUnsigned(int bits)
    {
        std::uint32_t value = 0;
        for (int i = 0; i < bits; ++i, ++m_position)
        {
            // Bit m_position sits in byte m_position / 8, counted from the top bit: position 10 is
            // byte 1 shifted right by 5.
            const int bit = (m_bytes[m_position / 8] >> (7 - m_position % 8)) & 1;
            value = value << 1 | static_cast<std::uint32_t>(bit);
        }
        return value;
    }
    std::int32_t ReadSigned(int bits)
    {
        const std::int64_t value = ReadUnsigned(bits);
        // A field with its top bit set is a two's-complement negative: 5 bits of 11111 read 31 and
        // become 31 - 32 = -1. The 64-bit arithmetic keeps 31-bit fields from overflowing.
        if (bits > 0 && (value >> (bits - 1)) != 0)
            return static_cast<std::int32_t>(value - (std::int64_t{1} << bits));
        return static_cast<std::int32_t>(value);
    }

private:
    const std::uint8_t* m_bytes;
    std::size_t m_position = 0;
};

// Inflates the start of a zlib stream into out, at most capacity bytes; the
// count produced goes to *produced. A stream cut short gives what it held;
// false when the data is not zlib data.
bool InflateStart(const std::uint8_t* in, std::size_t size, std::uint8_t* out, std::size_t capacity,
                  std::size_t* produced)
{
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK)
        return false;
    stream.next_in = const_cast<Bytef*>(in);
    // avail_in is a uInt, so a larger input is clamped rather than cut down by the cast.
    stream.avail_in = static_cast<uInt>(std::min<std::size_t>(size, UINT_MAX));
    stream.next_out = out;
    stream.avail_out = static_cast<uInt>(capacity);
    int result = Z_OK;
    while (result == Z_OK && stream.avail_out > 0 && stream.avail_in > 0)
        result = inflate(&stream, Z_SYNC_FLUSH);
    *produced = capacity - stream.avail_out;
    inflateEnd(&stream);
    // Z_BUF_ERROR means no progress was possible, as when the input ends early, so a stream cut
    // short still counts as inflated.
    return result == Z_OK || result == Z_STREAM_END || result == Z_BUF_ERROR;
}
} // namespace

bool SwfHeader::Parse(const std::uint8_t* data, std::size_t size, SwfHeader& header, std::string* error)
{
    // Resetting first means no field from an earlier call survives into this one.
    header = SwfHeader();
    if (!data || size < SignatureBytes)
        return Fail(error, "shorter than a movie header");
    if (data[1] != 'W' || data[2] != 'S' || (data[0] != 'F' && data[0] != 'C'))
        return Fail(error, "not a plain or zlib-compressed movie");
    header.m_compressed = data[0] == 'C';
    header.m_version = data[3];
    header.m_fileLength = ReadUInt32(data + 4);
    if (header.m_fileLength < SignatureBytes)
        return Fail(error, "the file length is smaller than the header");

    // The length check above keeps this subtraction from wrapping; a declared length of 1000 gives
    // min(992, 512) = 512 body bytes.
    const std::size_t bodyLength =
        std::min<std::size_t>(header.m_fileLength - SignatureBytes, MaxHeaderBytes);
    if (!header.m_compressed)
        return header.ParseBody(data + SignatureBytes, std::min(size - SignatureBytes, bodyLength), error);

    std::uint8_t body[MaxHeaderBytes];
    std::size_t produced = 0;
    if (!InflateStart(data + SignatureBytes, size - SignatureBytes, body, bodyLength, &produced))
        return Fail(error, "the compressed movie does not inflate");
    return header.ParseBody(body, produced, error);
}

bool SwfHeader::ParseBody(const std::uint8_t* body, std::size_t size, std::string* error)
{
    if (size < 1)
        return Fail(error, "the header is cut short");
    const int fieldBits = body[0] >> 3;
    // The rectangle is 5 + 4 × fieldBits bits rounded up to whole bytes: 15-bit fields take 65
    // bits, so 9 bytes.
    const std::size_t rectBytes = (5 + 4 * static_cast<std::size_t>(fieldBits) + 7) / 8;
    // The 4 extra bytes are the frame rate and frame count that follow the byte-aligned rectangle.
    if (size < rectBytes + 4)
        return Fail(error, "the header is cut short");

    BitReader bits(body);
    bits.ReadUnsigned(5);
    m_xMin = bits.ReadSigned(fieldBits);
    m_xMax = bits.ReadSigned(fieldBits);
    m_yMin = bits.ReadSigned(fieldBits);
    m_yMax = bits.ReadSigned(fieldBits);
    m_frameRate = ReadUInt16(body + rectBytes);
    m_frameCount = ReadUInt16(body + rectBytes + 2);
    if (m_frameRate == 0)
        return Fail(error, "the frame rate is 0");
    FindBackgroundColor(body + rectBytes + 4, size - rectBytes - 4);
    return true;
}

void SwfHeader::FindBackgroundColor(const std::uint8_t* tags, std::size_t size)
{
    std::size_t position = 0;
    // Every advance of position is checked against size first, so size - position never wraps.
    while (size - position >= 2)
    {
        const std::uint16_t codeAndLength = ReadUInt16(tags + position);
        position += 2;
        const int code = codeAndLength >> 6;
        std::uint32_t length = codeAndLength & LongTagLength;
        if (length == LongTagLength)
        {
            if (size - position < 4)
                return;
            length = ReadUInt32(tags + position);
            position += 4;
        }
        if (code == 0)
            return; // End: the movie sets no colour
        if (code == SetBackgroundColorTag)
        {
            // A colour tag ends the search even when its 3 bytes are not all present, which leaves
            // no colour.
            if (length >= 3 && size - position >= 3)
            {
                m_hasBackground = true;
                m_background = static_cast<std::uint32_t>(tags[position]) << 16 |
                               static_cast<std::uint32_t>(tags[position + 1]) << 8 | tags[position + 2];
            }
            return;
        }
        // A tag whose body runs past the bytes given ends the search, since later tags are out of
        // reach.
        if (length > size - position)
            return;
        position += length;
    }
}

std::uint32_t SwfHeader::GetDurationMilliseconds() const
{
    if (m_frameRate == 0)
        return 0;
    // frames / (rate / 256) seconds
    const std::uint64_t milliseconds = std::uint64_t{m_frameCount} * 256000u / m_frameRate;
    // 300 frames at a stored rate of 3072 (12 fps) give 300 × 256000 / 3072 = 25000 ms. 65535
    // frames at the smallest rate would pass INT32_MAX, so the result is clamped.
    return static_cast<std::uint32_t>(std::min<std::uint64_t>(milliseconds, INT32_MAX));
}
} // namespace Quillbeck
