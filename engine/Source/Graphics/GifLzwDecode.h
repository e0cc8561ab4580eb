// The LZW expansion of a GIF image's pixel data.
#pragma once

#include <cstddef>
#include <cstdint>

namespace Brantle::Graphics
{
// Expands the code stream in data[0..size) into width x height palette
// indexes, written to indexes[row * stride + column] (interlaced: in the four
// GIF passes). Stops at the end code, when every pixel is written, or when the
// data runs out (the rest of the buffer is left as it was).
//
// Returns the number of bits consumed, non-zero whenever at least one code was
// read; 0 when the stream is invalid: a minimum code size outside 2..8, a code
// above the next free table entry, or the next free code right after a clear
// code (or at the start). Never reads outside data[0..size) nor writes
// outside the width x height rows; stride must be at least width.
std::size_t GifLzwDecode(const std::uint8_t* data, std::size_t size, std::uint8_t* indexes, int minCodeSize,
                         int stride, int width, int height, bool interlaced);
} // namespace Brantle::Graphics
