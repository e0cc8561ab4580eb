// Reads any input as a PNG file through the engine's reader. A read either
// refuses the file (no pixels, size 0 x 0) or returns width x height pixels
// within the size limits; every pixel is read so that a short buffer shows.
#include "Base/Log.h"
#include "Graphics/ImageLimits.h"
#include "Graphics/PngReader.h"
#include "Support/MemoryFileSystem.h"

#include <cstddef>
#include <cstdint>
#include <string>

using namespace Brantle;
using namespace Brantle::Graphics;

namespace
{
// Pictures this large are legal but slow to allocate run after run; the size
// checks themselves are still fuzzed by anything beyond the limits.
constexpr std::int64_t MaxFuzzPixels = std::int64_t(1) << 20;

std::int64_t BigEndian32(const std::uint8_t* data, std::size_t size, std::size_t at)
{
    if (at + 4 > size)
        return 0;
    return std::int64_t(data[at]) << 24 | data[at + 1] << 16 | data[at + 2] << 8 | data[at + 3];
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    Log::Close();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // The header chunk's width and height follow the signature and chunk head.
    const std::int64_t width = BigEndian32(data, size, 16);
    const std::int64_t height = BigEndian32(data, size, 20);
    if (IsImageSizeAllowed(width, height) && width * height > MaxFuzzPixels)
        return 0;

    Testing::MemoryStream stream(std::string(reinterpret_cast<const char*>(data), size));
    int outWidth = -1;
    int outHeight = -1;
    std::unique_ptr<std::uint32_t[]> pixels = PngReader::Read(stream, outWidth, outHeight);
    if (!pixels)
    {
        if (outWidth != 0 || outHeight != 0)
            __builtin_trap();
        return 0;
    }
    if (!IsImageSizeAllowed(outWidth, outHeight))
        __builtin_trap();
    volatile std::uint32_t sum = 0;
    for (std::size_t i = 0; i < static_cast<std::size_t>(outWidth) * static_cast<std::size_t>(outHeight); ++i)
        sum = sum + pixels[i];
    return 0;
}
