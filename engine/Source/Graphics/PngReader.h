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

    // Checks the file whole without decoding it: the signature, a valid
    // header within ImageLimits.h, every chunk's length and checksum, image
    // data and the end chunk, nothing cut short. Sets width and height on
    // success; logs what is wrong and returns false otherwise. A file that
    // passes decodes unless its compressed data itself is damaged under valid
    // checksums. Never throws.
    static bool Check(IStream& stream, int& width, int& height);
};
} // namespace Brantle::Graphics
