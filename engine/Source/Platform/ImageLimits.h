// The largest picture the image decoders accept. A file declares its size in
// its header; every decoder checks it here before allocating anything, so a
// damaged or hostile header cannot make the loader ask for gigabytes.
#pragma once

#include <cstdint>

namespace Brantle::Graphics
{
// Pixels per side; far beyond any picture of the game.
constexpr std::int64_t MaxImageSide = 16384;
// Pixels in all (256 MiB of 32-bit pixels).
constexpr std::int64_t MaxImagePixels = std::int64_t(1) << 26;

// True when a width x height picture may be decoded: both sides positive and
// within MaxImageSide, the product within MaxImagePixels. Computed in 64 bits,
// so any pair of 32-bit values is judged correctly.
constexpr bool IsImageSizeAllowed(std::int64_t width, std::int64_t height)
{
    return width > 0 && height > 0 && width <= MaxImageSide && height <= MaxImageSide &&
           width * height <= MaxImagePixels;
}
} // namespace Brantle::Graphics
