/*
 * Packs an Image into 8-bit RGB rows and writes them to a file with libpng, so a test can save
 * what it drew. WritePng opens the file, converts each ARGB pixel to three bytes, and points one
 * row pointer at each packed row. It then hands all rows to libpng in a single png_write_png call.
 * libpng errors reach OnPngWriteError, which fills the caller's error string and long-jumps back
 * to the setjmp in WritePng, where the libpng structs are destroyed and false is returned.
 */
#include "Engine/Graphics/PngWriter.h"

#include "Graphics/Image.h"

#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <memory>
#include <vector>

namespace Brantle::Graphics::Testing
{
namespace
{
// The error pointer is the caller's error string, passed to png_create_write_struct in WritePng.
void OnPngWriteError(png_structp png, png_const_charp message)
{
    *static_cast<std::string*>(png_get_error_ptr(png)) = message;
    // Control jumps back to the setjmp in WritePng, which then returns false.
    png_longjmp(png, 1);
}

void OnPngWarning(png_structp, png_const_charp) {}
} // namespace

bool WritePng(const std::string& path, const Image& image, std::string& error)
{
    // The deleter closes the file on every return, including after a libpng error jump; the result
    // of fclose is discarded.
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "wb"), &std::fclose);
    if (!file)
    {
        error = "cannot open " + path;
        return false;
    }
    const int width = image.GetWidth();
    const int height = image.GetHeight();
    // The size is computed in size_t so that width * height * 3 cannot overflow int.
    std::vector<png_byte> rgb(static_cast<std::size_t>(width) * height * 3);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
        {
            const std::uint32_t argb = image.GetPixel(x, y);
            png_byte* out = &rgb[(static_cast<std::size_t>(y) * width + x) * 3];
            // The alpha byte (bits 24 to 31) is dropped; red, green and blue come from the lower
            // three bytes.
            out[0] = static_cast<png_byte>(argb >> 16);
            out[1] = static_cast<png_byte>(argb >> 8);
            out[2] = static_cast<png_byte>(argb);
        }
    // The row pointers point into rgb, which must outlive png_write_png.
    std::vector<png_bytep> rows(height);
    for (int y = 0; y < height; ++y)
        rows[y] = &rgb[static_cast<std::size_t>(y) * width * 3];

    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &error, OnPngWriteError, OnPngWarning);
    if (!png)
    {
        error = "png_create_write_struct failed";
        return false;
    }
    png_infop info = png_create_info_struct(png);
    // When info is null, setjmp is not reached. A nonzero setjmp return means OnPngWriteError has
    // already stored libpng's message.
    if (!info || setjmp(png_jmpbuf(png)))
    {
        png_destroy_write_struct(&png, info ? &info : nullptr);
        if (error.empty())
            error = "png_create_info_struct failed";
        return false;
    }
    png_init_io(png, file.get());
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
                 PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_set_rows(png, info, rows.data());
    png_write_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
    png_destroy_write_struct(&png, &info);
    // Success depends on the flush; the file itself is closed by the unique_ptr afterwards.
    return std::fflush(file.get()) == 0;
}
} // namespace Brantle::Graphics::Testing
