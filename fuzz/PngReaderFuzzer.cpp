// Reads any input as a PNG file through the engine's reader, as it is and
// with its chunk checksums recomputed (mutations nearly always break them,
// and libpng then stops at the first chunk). A read either refuses the file
// (no pixels, size 0 x 0) or returns width x height pixels within the size
// limits; every pixel is read so that a short buffer shows.
#include "Base/Log.h"
#include "Graphics/PngReader.h"
#include "Platform/ImageLimits.h"
#include "Support/MemoryFileSystem.h"

#include <cstddef>
#include <cstdint>
#include <string>

#include <zlib.h>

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

std::string WithValidChecksums(std::string bytes)
{
    const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
    std::size_t at = 8; // past the signature
    while (at + 12 <= bytes.size())
    {
        const auto length = static_cast<std::size_t>(BigEndian32(data, bytes.size(), at));
        if (length > bytes.size() - at - 12)
            break;
        const uLong crc = crc32(0, data + at + 4, static_cast<uInt>(length + 4));
        for (int i = 0; i < 4; ++i)
            bytes[at + 8 + length + i] = static_cast<char>(crc >> (24 - 8 * i) & 0xFF);
        at += length + 12;
    }
    return bytes;
}

void Check(const std::string& bytes)
{
    Testing::MemoryStream stream(bytes);
    int width = -1;
    int height = -1;
    std::unique_ptr<std::uint32_t[]> pixels = PngReader::Read(stream, width, height);
    if (!pixels)
    {
        if (width != 0 || height != 0)
            __builtin_trap();
        return;
    }
    if (!IsImageSizeAllowed(width, height))
        __builtin_trap();
    volatile std::uint32_t sum = 0;
    for (std::size_t i = 0; i < static_cast<std::size_t>(width) * static_cast<std::size_t>(height); ++i)
        sum = sum + pixels[i];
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

    const std::string bytes(reinterpret_cast<const char*>(data), size);
    Check(bytes);
    Check(WithValidChecksums(bytes));
    return 0;
}
