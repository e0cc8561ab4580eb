// Writes the tags of small test movies: bit fields, rectangles, matrices,
// colour transforms, rectangle shapes with any fill, bitmaps, sprites,
// actions, sounds and edit texts. Used with SwfBody/SwfFile of GameWindowRig.h.
#pragma once

#include "Game/GameWindowRig.h"

#include <zlib.h>

#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

namespace GameTest
{
class BitWriter
{
public:
    void Put(std::uint32_t value, int bits)
    {
        for (int i = bits - 1; i >= 0; --i)
        {
            if (m_used == 0)
                m_bytes += '\0';
            if ((value >> i) & 1)
                m_bytes.back() = static_cast<char>(m_bytes.back() | (0x80 >> m_used));
            m_used = (m_used + 1) % 8;
        }
    }
    void PutSigned(std::int32_t value, int bits)
    {
        Put(static_cast<std::uint32_t>(value) & ((1u << bits) - 1), bits);
    }
    void Align() { m_used = 0; }
    std::string Bytes() const { return m_bytes; }

private:
    std::string m_bytes;
    int m_used = 0;
};

inline std::string U16(int value)
{
    return std::string{static_cast<char>(value & 0xFF), static_cast<char>((value >> 8) & 0xFF)};
}

inline std::string U32(std::uint32_t value)
{
    return U16(static_cast<int>(value & 0xFFFF)) + U16(static_cast<int>(value >> 16));
}

inline std::string Rgba(std::uint32_t argb)
{
    return std::string{static_cast<char>(argb >> 16), static_cast<char>(argb >> 8), static_cast<char>(argb),
                       static_cast<char>(argb >> 24)};
}

inline std::string RectRecord(int xMin, int xMax, int yMin, int yMax)
{
    BitWriter w;
    w.Put(20, 5);
    for (int v : {xMin, xMax, yMin, yMax})
        w.PutSigned(v, 20);
    return w.Bytes();
}

// Scale and rotation as the format stores them: a = d = scale cos, b = -c =
// scale sin (degrees clockwise on the screen); translation in twips.
inline std::string MatrixRecord(double scale = 1.0, double degrees = 0.0, int tx = 0, int ty = 0)
{
    const double radians = degrees * 3.14159265358979323846 / 180.0;
    const auto fixed = [](double v) { return static_cast<std::int32_t>(std::lround(v * 65536.0)); };
    BitWriter w;
    w.Put(1, 1);
    w.Put(31, 5);
    w.PutSigned(fixed(scale * std::cos(radians)), 31);
    w.PutSigned(fixed(scale * std::cos(radians)), 31);
    w.Put(1, 1);
    w.Put(31, 5);
    w.PutSigned(fixed(scale * std::sin(radians)), 31);
    w.PutSigned(fixed(-scale * std::sin(radians)), 31);
    w.Put(24, 5);
    w.PutSigned(tx, 24);
    w.PutSigned(ty, 24);
    return w.Bytes();
}

// Multiplies alpha by alpha256 / 256.
inline std::string AlphaTransform(int alpha256)
{
    BitWriter w;
    w.Put(0, 1); // no add terms
    w.Put(1, 1);
    w.Put(10, 4);
    for (int v : {256, 256, 256, alpha256})
        w.PutSigned(v, 10);
    return w.Bytes();
}

inline std::string SolidFill(std::uint32_t argb)
{
    return std::string(1, '\x00') + Rgba(argb);
}

// A linear gradient across the gradient square scaled by the matrix.
inline std::string LinearFill(const std::string& matrix, std::uint32_t from, std::uint32_t to)
{
    return std::string(1, '\x10') + matrix + std::string(1, '\x02') + std::string(1, '\x00') + Rgba(from) +
           std::string(1, '\xFF') + Rgba(to);
}

inline std::string BitmapFill(int bitmapId, const std::string& matrix, bool repeat = false)
{
    return std::string(1, repeat ? '\x40' : '\x41') + U16(bitmapId) + matrix;
}

// DefineShape3 of an axis-aligned rectangle (twips) filled with fill and,
// when lineWidth > 0, outlined.
inline std::string RectShapeBody(int id, int x0, int y0, int x1, int y1, const std::string& fill,
                                 int lineWidth = 0, std::uint32_t lineColor = 0xFF000000)
{
    std::string body = U16(id) + RectRecord(x0, x1, y0, y1);
    body += std::string(1, '\x01') + fill;
    if (lineWidth > 0)
        body += std::string(1, '\x01') + U16(lineWidth) + Rgba(lineColor);
    else
        body += std::string(1, '\x00');
    BitWriter w;
    w.Put(1, 4); // fill bits
    w.Put(lineWidth > 0 ? 1 : 0, 4);
    // Style change: move to (x0, y0), fill 1 (the right side) = 1, line.
    w.Put(0, 1);
    w.Put(lineWidth > 0 ? 0x0D : 0x05, 5);
    w.Put(20, 5);
    w.PutSigned(x0, 20);
    w.PutSigned(y0, 20);
    w.Put(1, 1);
    if (lineWidth > 0)
        w.Put(1, 1);
    const int dx[4] = {x1 - x0, 0, x0 - x1, 0};
    const int dy[4] = {0, y1 - y0, 0, y0 - y1};
    for (int i = 0; i < 4; ++i)
    {
        w.Put(1, 1);  // edge
        w.Put(1, 1);  // straight
        w.Put(15, 4); // 17 bits
        w.Put(1, 1);  // general line
        w.PutSigned(dx[i], 17);
        w.PutSigned(dy[i], 17);
    }
    w.Put(0, 6); // end
    return body + w.Bytes();
}

inline std::string RectShape(int id, int x0, int y0, int x1, int y1, const std::string& fill,
                             int lineWidth = 0, std::uint32_t lineColor = 0xFF000000)
{
    return SwfTag(32, RectShapeBody(id, x0, y0, x1, y1, fill, lineWidth, lineColor));
}

// DefineBitsLossless2 of 32-bit pixels (premultiplied 0xAARRGGBB).
inline std::string LosslessBitmap(int id, int width, int height, const std::vector<std::uint32_t>& pixels)
{
    std::string raw;
    for (std::uint32_t p : pixels)
        raw += std::string{static_cast<char>(p >> 24), static_cast<char>(p >> 16), static_cast<char>(p >> 8),
                           static_cast<char>(p)};
    uLongf size = compressBound(static_cast<uLong>(raw.size()));
    std::vector<Bytef> packed(size);
    compress2(packed.data(), &size, reinterpret_cast<const Bytef*>(raw.data()),
              static_cast<uLong>(raw.size()), 9);
    return SwfTag(36, U16(id) + std::string(1, '\x05') + U16(width) + U16(height) +
                          std::string(reinterpret_cast<const char*>(packed.data()), size));
}

inline std::string ShowFrame()
{
    return SwfTag(1, "");
}

// PlaceObject2 of a new character.
inline std::string Place(int id, int depth, const std::string& matrix = MatrixRecord(),
                         const std::string& colorTransform = "")
{
    const int flags = 0x02 | 0x04 | (colorTransform.empty() ? 0 : 0x08);
    return SwfTag(26,
                  std::string(1, static_cast<char>(flags)) + U16(depth) + U16(id) + matrix + colorTransform);
}

// PlaceObject2 moving the character at depth.
inline std::string Move(int depth, const std::string& matrix, const std::string& colorTransform = "")
{
    const int flags = 0x01 | 0x04 | (colorTransform.empty() ? 0 : 0x08);
    return SwfTag(26, std::string(1, static_cast<char>(flags)) + U16(depth) + matrix + colorTransform);
}

inline std::string RemoveAt(int depth)
{
    return SwfTag(28, U16(depth));
}

inline std::string StopAction()
{
    return SwfTag(12, std::string("\x07\x00", 2));
}

inline std::string GotoAction(int frame)
{
    return SwfTag(12, std::string("\x81\x02\x00", 3) + U16(frame) + std::string(1, '\0'));
}

inline std::string Sprite(int id, int frames, const std::string& tags)
{
    return SwfTag(39, U16(id) + U16(frames) + tags + std::string("\x00\x00", 2));
}

// DefineSound of 16-bit mono little-endian PCM at 22050 Hz.
inline std::string PcmSound(int id, const std::vector<std::int16_t>& samples)
{
    std::string body = U16(id) + std::string(1, static_cast<char>(3 << 4 | 2 << 2 | 2)) +
                       U32(static_cast<std::uint32_t>(samples.size()));
    for (std::int16_t s : samples)
        body += U16(static_cast<std::uint16_t>(s));
    return SwfTag(14, body);
}

inline std::string StartSound(int id)
{
    return SwfTag(15, U16(id) + std::string(1, '\0'));
}

// DefineEditText with a font height and colour, bound to variable.
inline std::string EditText(int id, int x0, int y0, int x1, int y1, int fontHeight, std::uint32_t argb,
                            const std::string& variable, const std::string& initial = "")
{
    std::string body = U16(id) + RectRecord(x0, x1, y0, y1);
    const int flags1 = (initial.empty() ? 0 : 0x80) | 0x04 | 0x01 | 0x08;
    body += std::string{static_cast<char>(flags1), '\0'};
    body += U16(1) + U16(fontHeight) + Rgba(argb);
    body += variable + std::string(1, '\0');
    if (!initial.empty())
        body += initial + std::string(1, '\0');
    return SwfTag(37, body);
}

// An 800 x 600 movie at the frame rate with the tags, background rgb.
inline std::string Movie(const std::string& tags, int fps = 12, std::uint32_t rgb = 0xFFFFFF, int frames = 0)
{
    return SwfFile(SwfBody(static_cast<std::uint16_t>(fps * 256), static_cast<std::uint16_t>(frames),
                           BackgroundTag(rgb) + tags),
                   false);
}
} // namespace GameTest
