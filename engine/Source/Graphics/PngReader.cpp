#include "Graphics/PngReader.h"

#include "Base/IStream.h"
#include "Base/Log.h"
#include "Platform/ImageLimits.h"

#include <png.h>

#include <algorithm>
#include <climits>
#include <csetjmp>
#include <cstring>
#include <vector>

namespace Brantle::Graphics
{
namespace
{
constexpr int SignatureBytes = 4;

// What the decode allocates, kept on the heap so that it survives libpng's
// longjmp back into Read untouched.
struct ReadBuffers
{
    std::unique_ptr<std::uint32_t[]> pixels;
    std::vector<png_bytep> rows;
    // libpng reads a chunk's header, data and checksum apart: the file is
    // read in large pieces instead of one system call each.
    IStream* stream = nullptr;
    std::vector<unsigned char> input = std::vector<unsigned char>(InputBytes);
    std::size_t inputAt = 0;
    std::size_t inputEnd = 0;

    static constexpr std::size_t InputBytes = 64 * 1024;
};

void OnError(png_structp png, png_const_charp message)
{
    BRANTLE_LOG("PngReader: %s\n", message);
    png_longjmp(png, 1);
}

void OnWarning(png_structp, png_const_charp) {}

// libpng asks for exactly the bytes it needs; anything less is a truncated file.
void OnRead(png_structp png, png_bytep data, std::size_t length)
{
    auto* in = static_cast<ReadBuffers*>(png_get_io_ptr(png));
    while (length > 0)
    {
        if (in->inputAt == in->inputEnd)
        {
            int read = 0;
            if (!in->stream->Read(in->input.data(), static_cast<int>(in->input.size()), &read) || read <= 0)
                png_error(png, "the file ends early");
            in->inputAt = 0;
            in->inputEnd = static_cast<std::size_t>(read);
        }
        const std::size_t count = std::min(length, in->inputEnd - in->inputAt);
        std::memcpy(data, in->input.data() + in->inputAt, count);
        in->inputAt += count;
        data += count;
        length -= count;
    }
}
} // namespace

std::unique_ptr<std::uint32_t[]> PngReader::Read(IStream& stream, int& width, int& height)
{
    width = 0;
    height = 0;
    png_byte signature[SignatureBytes];
    int read = 0;
    if (!stream.Read(signature, SignatureBytes, &read) || read != SignatureBytes ||
        png_sig_cmp(signature, 0, SignatureBytes) != 0)
        return nullptr;

    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, OnError, OnWarning);
    if (!png)
        return nullptr;
    png_infop info = png_create_info_struct(png);
    if (!info)
    {
        png_destroy_read_struct(&png, nullptr, nullptr);
        return nullptr;
    }
    auto buffers = std::make_unique<ReadBuffers>();
    ReadBuffers* const out = buffers.get();
    if (setjmp(png_jmpbuf(png)))
    {
        png_destroy_read_struct(&png, &info, nullptr);
        return nullptr;
    }

    png_set_user_limits(png, static_cast<png_uint_32>(MaxImageSide), static_cast<png_uint_32>(MaxImageSide));
    // Only the pixels matter here, so every ancillary chunk except tRNS is
    // skipped unread: otherwise a few-byte file declaring a 1 GB text chunk
    // has libpng allocate and clear 1 GB before it finds the file too short.
    png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_NEVER, nullptr, -1);
    out->stream = &stream;
    png_set_read_fn(png, out, OnRead);
    png_set_sig_bytes(png, SignatureBytes);
    png_read_info(png, info);

    png_uint_32 fileWidth = 0;
    png_uint_32 fileHeight = 0;
    int bitDepth = 0;
    int colorType = 0;
    png_get_IHDR(png, info, &fileWidth, &fileHeight, &bitDepth, &colorType, nullptr, nullptr, nullptr);
    if (!IsImageSizeAllowed(fileWidth, fileHeight))
        png_error(png, "image too large");
    const bool hasTransparency = png_get_valid(png, info, PNG_INFO_tRNS) != 0;

    // Always four bytes per pixel in memory order blue, green, red, alpha.
    if (bitDepth == 16)
        png_set_strip_16(png);
    if (bitDepth < 8)
        png_set_packing(png);
    if (bitDepth < 8 || colorType == PNG_COLOR_TYPE_PALETTE || hasTransparency)
        png_set_expand(png);
    if (colorType == PNG_COLOR_TYPE_GRAY || colorType == PNG_COLOR_TYPE_GRAY_ALPHA)
        png_set_gray_to_rgb(png);
    png_set_bgr(png);
    if (!(colorType & PNG_COLOR_MASK_ALPHA) && !hasTransparency)
        png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    if (png_get_rowbytes(png, info) != static_cast<std::size_t>(fileWidth) * 4)
        png_error(png, "unexpected row size after the transforms");

    const std::size_t rowPixels = fileWidth;
    // Every pixel is written by the decoder: no clearing first.
    out->pixels.reset(new std::uint32_t[rowPixels * fileHeight]);
    out->rows.resize(fileHeight);
    for (png_uint_32 y = 0; y < fileHeight; ++y)
        out->rows[y] = reinterpret_cast<png_bytep>(out->pixels.get() + y * rowPixels);
    png_read_image(png, out->rows.data());
    png_read_end(png, nullptr);
    png_destroy_read_struct(&png, &info, nullptr);

    width = static_cast<int>(fileWidth);
    height = static_cast<int>(fileHeight);
    return std::move(out->pixels);
}
} // namespace Brantle::Graphics
