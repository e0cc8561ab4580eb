// Decodes any input as a GIF file, in colour and in mask mode. A decode either
// refuses the file or returns a whole logical screen of pixels within the size
// limits; every pixel is read so that a short buffer shows.
#include "Base/Log.h"
#include "Graphics/GifDecoder.h"
#include "Platform/ImageLimits.h"

#include <cstddef>
#include <cstdint>

using namespace Brantle;
using namespace Brantle::Graphics;

namespace
{
// Pictures this large are legal but slow to fill run after run; the size
// checks themselves are still fuzzed by anything beyond the limits.
constexpr std::int64_t MaxFuzzPixels = std::int64_t(1) << 20;

int Declared(const std::uint8_t* data, std::size_t size, std::size_t at)
{
    return at + 1 < size ? data[at] | data[at + 1] << 8 : 0;
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    Log::Close();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const int screenWidth = Declared(data, size, 6);
    const int screenHeight = Declared(data, size, 8);
    if (IsImageSizeAllowed(screenWidth, screenHeight) &&
        std::int64_t(screenWidth) * screenHeight > MaxFuzzPixels)
        return 0;

    for (bool maskMode : {false, true})
    {
        GifDecoder::Output out;
        if (!GifDecoder::DecodeMemory(data, size, maskMode, out))
        {
            if (out.pixels || out.mask)
                __builtin_trap(); // a refusal returns nothing
            continue;
        }
        if (!IsImageSizeAllowed(out.width, out.height) || out.frameCount < 0 || out.frameCount > 1)
            __builtin_trap();
        if (maskMode ? (!out.mask || out.pixels) : (!out.pixels || out.mask))
            __builtin_trap();
        const std::size_t count = static_cast<std::size_t>(out.width) * static_cast<std::size_t>(out.height);
        volatile std::uint32_t sum = 0;
        for (std::size_t i = 0; i < count; ++i)
        {
            sum = sum + (maskMode ? out.mask[i] : out.pixels[i]);
            // Without transparency the first image covers the screen, opaque.
            if (!maskMode && !out.hasTransparency && (out.pixels[i] >> 24) != 0xFF)
                __builtin_trap();
        }
    }
    return 0;
}
