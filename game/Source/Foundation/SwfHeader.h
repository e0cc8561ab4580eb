// What the movie player reads of a Flash movie (".swf"): the header and the
// background colour.
//
//   signature  "FWS" (plain) or "CWS" (everything after the first 8 bytes is
//              zlib-compressed); version byte; file length (uint32, LE, the
//              whole uncompressed file)
//   then       the frame rectangle (RECT in twips: 5 bits of field width, four
//              signed fields), the frame rate (8.8 fixed point, LE: fraction
//              byte first), the frame count (uint16, LE), then the tags
//   tags       uint16 LE: code << 6 | length, length 63 followed by a uint32
//              length; SetBackgroundColor (code 9) holds R, G, B; End is code 0
//
// Parsing never reads outside the bytes given. Of a compressed movie at most
// MaxHeaderBytes are inflated; a plain movie is looked at no further either,
// so a background colour set later than that counts as none.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace Quillbeck
{
class SwfHeader
{
public:
    // The body bytes (after the first 8) that are looked at.
    static constexpr std::size_t MaxHeaderBytes = 512;
    static constexpr int SetBackgroundColorTag = 9;

    // Fills header from the movie's bytes. False, with a short reason in
    // *error, when they are not a movie this player can play: a signature
    // other than "FWS" and "CWS", a file length below the 8 header bytes, a
    // compressed body that does not inflate, a header cut short, or a frame
    // rate of 0.
    static bool Parse(const std::uint8_t* data, std::size_t size, SwfHeader& header, std::string* error);

    bool IsCompressed() const { return m_compressed; }
    int GetVersion() const { return m_version; }
    std::uint32_t GetFileLength() const { return m_fileLength; }
    // The frame rectangle in twips (1/20 pixel).
    std::int32_t GetFrameXMin() const { return m_xMin; }
    std::int32_t GetFrameXMax() const { return m_xMax; }
    std::int32_t GetFrameYMin() const { return m_yMin; }
    std::int32_t GetFrameYMax() const { return m_yMax; }
    // The frame rate as stored, 8.8 fixed point.
    std::uint16_t GetFrameRateFixed() const { return m_frameRate; }
    double GetFrameRate() const { return m_frameRate / 256.0; }
    std::uint16_t GetFrameCount() const { return m_frameCount; }
    // frame count / frame rate, in whole milliseconds (rounded down), at most
    // 2^31 - 1 (about 24 days).
    std::uint32_t GetDurationMilliseconds() const;

    bool HasBackgroundColor() const { return m_hasBackground; }
    // 0xRRGGBB; 0 (black) without a SetBackgroundColor tag.
    std::uint32_t GetBackgroundColor() const { return m_background; }

private:
    bool ParseBody(const std::uint8_t* body, std::size_t size, std::string* error);
    void FindBackgroundColor(const std::uint8_t* tags, std::size_t size);

    bool m_compressed = false;
    int m_version = 0;
    std::uint32_t m_fileLength = 0;
    std::int32_t m_xMin = 0;
    std::int32_t m_xMax = 0;
    std::int32_t m_yMin = 0;
    std::int32_t m_yMax = 0;
    std::uint16_t m_frameRate = 0;
    std::uint16_t m_frameCount = 0;
    bool m_hasBackground = false;
    std::uint32_t m_background = 0;
};
} // namespace Quillbeck
