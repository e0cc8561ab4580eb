// One decoded GIF image: its palette indexes (one byte per pixel, rows of
// `stride` bytes), its palette and the settings of the graphic control
// extension that came before it. GifDecoder keeps its frames while it runs.
#pragma once

#include <cstdint>
#include <vector>

namespace Brantle::Graphics
{
struct GifFrame
{
    int width = 0;
    int height = 0;
    int bits = 0; // bits per pixel, 1 to 8; the palette has 2^bits entries
    // height rows of stride bytes, zero where nothing was decoded.
    std::vector<std::uint8_t> indexes;
    // 0x00RRGGBB per entry.
    std::vector<std::uint32_t> palette;
    int stride = 0;            // width rounded up to a multiple of 4
    int transparentIndex = -1; // -1: no transparent colour
    int left = 0;
    int top = 0;
    int delayMs = 0;
    bool disposal = false;

    // Sizes the index buffer (zero-filled) and the palette (black). False, and
    // nothing changed, unless 1 <= bits <= 8 and the size is within the
    // decoders' limits (a side of 0 is allowed: an empty frame).
    bool Init(int frameWidth, int frameHeight, int frameBits);
    void CopyFrom(const GifFrame& frame) { *this = frame; }
};
} // namespace Brantle::Graphics
