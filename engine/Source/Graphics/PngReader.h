// Decodes a PNG file (through libpng) into 32-bit ARGB pixels: every colour
// type and bit depth, interlaced or not. 16-bit samples are cut to their high
// byte, grey becomes equal red, green and blue, and alpha comes from the
// file's alpha channel or transparency chunk (255 without either). Gamma and
// colour-space chunks are not applied.
#pragma once

#include <cstdint>
#include <memory>

namespace Brantle
{
class IStream;
}

namespace Brantle::Graphics
{
class PngReader
{
public:
    // Reads from the stream's current position. Returns width * height pixels
    // (row-major, top row first) and sets width and height; null, with width
    // and height 0, when the data is not a PNG, is damaged or cut short, or
    // declares a size beyond ImageLimits.h (refused before anything is
    // allocated for the pixels). libpng's errors are logged, its warnings
    // ignored. Never throws.
    static std::unique_ptr<std::uint32_t[]> Read(IStream& stream, int& width, int& height);
};
} // namespace Brantle::Graphics
