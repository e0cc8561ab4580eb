// Arithmetic on single 32-bit ARGB pixels (0xAARRGGBB) shared by the blitters,
// the canvases and the drawing helpers.
#pragma once

#include "Base/ColorF.h"

#include <cstdint>

namespace Brantle::Graphics
{
// One channel of a ColorF as a byte: (int)(c * 255), limited to 0..255 so that
// an out-of-range colour cannot spill into the neighbouring channel.
inline int ColorChannelToByte(float c)
{
    if (!(c > 0.0f)) // also NaN
        return 0;
    if (c >= 1.0f)
        return 255;
    return static_cast<int>(c * 255.0f);
}

inline std::uint32_t ColorToArgb(const ColorF& color)
{
    return static_cast<std::uint32_t>(ColorChannelToByte(color.a)) << 24 |
           static_cast<std::uint32_t>(ColorChannelToByte(color.r)) << 16 |
           static_cast<std::uint32_t>(ColorChannelToByte(color.g)) << 8 |
           static_cast<std::uint32_t>(ColorChannelToByte(color.b));
}

// Each byte of pixel times (the tint's byte + 1) >> 8; white leaves the pixel
// as it is and 0 gives 0.
inline std::uint32_t ModulateArgb(std::uint32_t tint, std::uint32_t pixel)
{
    if (tint == 0xFFFFFFFFu)
        return pixel;
    if (tint == 0)
        return 0;
    std::uint32_t result = 0;
    for (int shift = 0; shift < 32; shift += 8)
    {
        const std::uint32_t p = (pixel >> shift) & 0xFF;
        const std::uint32_t t = (tint >> shift) & 0xFF;
        result |= ((p * (t + 1)) >> 8) << shift;
    }
    return result;
}

// src over dst: alpha 0 keeps dst, 255 gives src; otherwise with b = alpha + 1
// every byte, alpha included, becomes (b * src + (256 - b) * dst) >> 8.
inline std::uint32_t BlendPixel(std::uint32_t src, std::uint32_t dst)
{
    const std::uint32_t a = src >> 24;
    if (a == 0)
        return dst;
    if (a == 255)
        return src;
    const std::uint32_t b = a + 1;
    const std::uint32_t c = 256 - b;
    // Two channels at a time: blue and red, then green and alpha.
    const std::uint32_t rb = (((src & 0x00FF00FFu) * b + (dst & 0x00FF00FFu) * c) >> 8) & 0x00FF00FFu;
    const std::uint32_t ag = (((src >> 8) & 0x00FF00FFu) * b + ((dst >> 8) & 0x00FF00FFu) * c) & 0xFF00FF00u;
    return rb | ag;
}
} // namespace Brantle::Graphics
