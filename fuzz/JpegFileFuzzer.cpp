// Reads any input as a JPEG file through the engine's reader, from the
// stream source and from the memory source. A read either refuses the file
// (no pixels, size 0 x 0) or returns width x height opaque pixels within the
// size limits.
#include "Base/Log.h"
#include "Graphics/JpegFile.h"
#include "Platform/ImageLimits.h"
#include "Support/MemoryFileSystem.h"

#include <csetjmp>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <jpeglib.h>

using namespace Brantle;
using namespace Brantle::Graphics;

namespace
{
// Pictures this large are legal but slow to decode run after run; the size
// checks themselves are still fuzzed by anything beyond the limits.
constexpr std::int64_t MaxFuzzPixels = std::int64_t(1) << 20;

struct QuietErrors
{
    jpeg_error_mgr manager;
    std::jmp_buf jump;
};

void OnError(j_common_ptr info)
{
    std::longjmp(reinterpret_cast<QuietErrors*>(info->err)->jump, 1);
}

void OnMessage(j_common_ptr) {}

// The size the file declares, read with libjpeg itself; 0 x 0 when it has none.
void DeclaredSize(const std::uint8_t* data, std::size_t size, std::int64_t& width, std::int64_t& height)
{
    width = 0;
    height = 0;
    jpeg_decompress_struct info;
    QuietErrors errors;
    info.err = jpeg_std_error(&errors.manager);
    errors.manager.error_exit = OnError;
    errors.manager.output_message = OnMessage;
    jpeg_create_decompress(&info);
    if (setjmp(errors.jump) == 0)
    {
        jpeg_mem_src(&info, data, static_cast<unsigned long>(size));
        jpeg_read_header(&info, TRUE);
        width = info.image_width;
        height = info.image_height;
    }
    jpeg_destroy_decompress(&info);
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    Log::Close();
    // Fatal errors show a message box; headless, its text goes to stderr only.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::int64_t declaredWidth = 0;
    std::int64_t declaredHeight = 0;
    if (size > 0)
        DeclaredSize(data, size, declaredWidth, declaredHeight);
    if (IsImageSizeAllowed(declaredWidth, declaredHeight) && declaredWidth * declaredHeight > MaxFuzzPixels)
        return 0;

    for (bool optimized : {false, true})
    {
        Testing::MemoryStream::Options options;
        options.optimized = optimized;
        Testing::MemoryStream stream(std::string(reinterpret_cast<const char*>(data), size), options);
        int width = -1;
        int height = -1;
        std::unique_ptr<std::uint32_t[]> pixels = JpegFile::Read(stream, width, height);
        if (!pixels)
        {
            if (width != 0 || height != 0)
                __builtin_trap();
            continue;
        }
        if (!IsImageSizeAllowed(width, height))
            __builtin_trap();
        for (std::size_t i = 0; i < static_cast<std::size_t>(width) * static_cast<std::size_t>(height); ++i)
            if ((pixels[i] >> 24) != 0xFF)
                __builtin_trap(); // JPEG pixels are opaque
    }
    return 0;
}
