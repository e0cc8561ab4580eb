/*
 * Builds image files in memory for tests. EncodePng turns ARGB pixels into 8-bit RGBA, RGB or grey
 * samples and streams them through libpng into a string. EncodeJpeg and EncodeCmykJpeg pack
 * samples for one shared libjpeg routine that writes to a malloc'd buffer, which is then copied
 * into a string. EncodeGif writes the GIF89a header, palettes, optional extensions and image
 * descriptors itself, and compresses each image's indexes with EncodeLzw, whose codes BitWriter
 * packs least-significant bit first. libpng errors reach the caller as std::runtime_error.
 */
#include "Engine/Graphics/ImageFileWriters.h"

#include <png.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <stdexcept>
#include <utility>

#include <jpeglib.h>

namespace Brantle::Graphics::Testing
{
namespace
{
// libpng's write callback appends each chunk to the std::string that EncodePng registered as the
// io pointer.
void OnPngWrite(png_structp png, png_bytep data, std::size_t length)
{
    static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(data), length);
}

// Output goes straight into the string, so there is nothing to flush.
void OnPngFlush(png_structp) {}

// libpng error handlers must not return, so throwing carries the message out to EncodePng's
// caller.
void OnPngError(png_structp, png_const_charp message)
{
    throw std::runtime_error(message);
}

// Each row is width * components bytes, read from samples at next_scanline. The forced-baseline
// flag goes to jpeg_set_quality.
std::string EncodeJpegSamples(int width, int height, const std::vector<std::uint8_t>& samples, int components,
                              J_COLOR_SPACE space, int quality)
{
    jpeg_compress_struct info;
    jpeg_error_mgr errors;
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = static_cast<JDIMENSION>(width);
    info.image_height = static_cast<JDIMENSION>(height);
    info.input_components = components;
    info.in_color_space = space;
    // jpeg_set_defaults reads in_color_space, so it has to come after the colour space is set.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height)
    {
        // libjpeg takes a non-const row pointer, but it only reads from it.
        JSAMPROW row = const_cast<JSAMPLE*>(samples.data() + static_cast<std::size_t>(info.next_scanline) *
                                                                 width * components);
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    // jpeg_mem_dest allocated the buffer with malloc, so it is copied out and then released with
    // std::free.
    std::string bytes(reinterpret_cast<const char*>(buffer), size);
    std::free(buffer);
    return bytes;
}

// Packs variable-width codes LSB-first, as GIF requires. Each code lands above the pending bits,
// and whole bytes leave from the bottom. For example, Put(4, 3) then Put(5, 3) gives 4 | 5 << 3 =
// 44 in 6 bits, and Finish emits 0x2C.
class BitWriter
{
public:
    // Fewer than 8 bits stay pending between calls, so with codes of at most 12 bits the word
    // stays within 20 bits.
    void Put(int code, int size)
    {
        m_word |= static_cast<std::uint32_t>(code) << m_bits;
        m_bits += size;
        while (m_bits >= 8)
        {
            m_bytes.push_back(static_cast<std::uint8_t>(m_word));
            m_word >>= 8;
            m_bits -= 8;
        }
    }
    std::vector<std::uint8_t> Finish()
    {
        // The last partial byte is written with its unused high bits zero.
        if (m_bits > 0)
            m_bytes.push_back(static_cast<std::uint8_t>(m_word));
        return m_bytes;
    }

private:
    std::vector<std::uint8_t> m_bytes;
    std::uint32_t m_word = 0;
    int m_bits = 0;
};

// Returns the smallest width of at least 1 where 2^bits ≥ entries: 2 gives 1, 3 gives 2, 16 gives
// 4 and 17 gives 5.
int BitsFor(std::size_t entries)
{
    int bits = 1;
    while ((std::size_t(1) << bits) < entries)
        ++bits;
    return bits;
}

// A 16-bit value, low byte first.
void PutWord(std::string& out, int value)
{
    out += static_cast<char>(value & 0xFF);
    out += static_cast<char>(value >> 8 & 0xFF);
}

// GIF colour tables hold 2^bits RGB triples, so entries past the palette's end are padded with
// black.
void PutPalette(std::string& out, const std::vector<std::uint32_t>& palette, int bits)
{
    for (std::size_t i = 0; i < (std::size_t(1) << bits); ++i)
    {
        const std::uint32_t colour = i < palette.size() ? palette[i] : 0;
        out += static_cast<char>(colour >> 16 & 0xFF);
        out += static_cast<char>(colour >> 8 & 0xFF);
        out += static_cast<char>(colour & 0xFF);
    }
}

// The rows in the order an interlaced file stores them.
std::vector<std::uint8_t> InterlaceRows(const GifImageSpec& image)
{
    // The passes start at rows 0, 4, 2 and 1 with steps of 8, 8, 4 and 2. A 5-row image comes out
    // as rows 0, 4, 2, 1, 3.
    std::vector<std::uint8_t> out;
    static constexpr int Start[4] = {0, 4, 2, 1};
    static constexpr int Step[4] = {8, 8, 4, 2};
    for (int pass = 0; pass < 4; ++pass)
        for (int row = Start[pass]; row < image.height; row += Step[pass])
            out.insert(out.end(), image.indexes.begin() + static_cast<std::ptrdiff_t>(row) * image.width,
                       image.indexes.begin() + static_cast<std::ptrdiff_t>(row + 1) * image.width);
    return out;
}
} // namespace

std::string EncodePng(int width, int height, const std::vector<std::uint32_t>& argb, PngKind kind)
{
    // Grey8 keeps only the low (blue) byte of each pixel.
    const int channels = kind == PngKind::Rgba8 ? 4 : kind == PngKind::Rgb8 ? 3 : 1;
    std::vector<png_byte> samples;
    samples.reserve(argb.size() * channels);
    for (std::uint32_t p : argb)
    {
        if (kind == PngKind::Grey8)
        {
            samples.push_back(static_cast<png_byte>(p));
            continue;
        }
        samples.push_back(static_cast<png_byte>(p >> 16));
        samples.push_back(static_cast<png_byte>(p >> 8));
        samples.push_back(static_cast<png_byte>(p));
        if (kind == PngKind::Rgba8)
            samples.push_back(static_cast<png_byte>(p >> 24));
    }
    std::string out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, OnPngError, nullptr);
    png_infop info = png_create_info_struct(png);
    png_set_write_fn(png, &out, OnPngWrite, OnPngFlush);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
                 kind == PngKind::Rgba8  ? PNG_COLOR_TYPE_RGB_ALPHA
                 : kind == PngKind::Rgb8 ? PNG_COLOR_TYPE_RGB
                                         : PNG_COLOR_TYPE_GRAY,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    // Each row starts width * channels samples after the previous one.
    for (int y = 0; y < height; ++y)
        png_write_row(png, samples.data() + static_cast<std::size_t>(y) * width * channels);
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return out;
}

std::string EncodeJpeg(int width, int height, const std::vector<std::uint32_t>& argb, bool grey, int quality)
{
    std::vector<std::uint8_t> samples;
    for (std::uint32_t p : argb)
    {
        if (grey)
        {
            samples.push_back(static_cast<std::uint8_t>(p));
            continue;
        }
        samples.push_back(static_cast<std::uint8_t>(p >> 16));
        samples.push_back(static_cast<std::uint8_t>(p >> 8));
        samples.push_back(static_cast<std::uint8_t>(p));
    }
    return EncodeJpegSamples(width, height, samples, grey ? 1 : 3, grey ? JCS_GRAYSCALE : JCS_RGB, quality);
}

std::string EncodeCmykJpeg(int width, int height, const std::vector<std::uint8_t>& cmyk, int quality)
{
    return EncodeJpegSamples(width, height, cmyk, 4, JCS_CMYK, quality);
}

std::vector<std::uint8_t> EncodeLzw(const std::vector<std::uint8_t>& indexes, int minCodeSize,
                                    bool clearFirst)
{
    // For minCodeSize 2, clear is 4, end is 5, the first free code is 6 and codes start 3 bits
    // wide.
    const int clear = 1 << minCodeSize;
    const int end = clear + 1;
    int codeSize = minCodeSize + 1;
    int next = clear + 2;
    std::map<std::pair<int, int>, int> table;
    BitWriter bits;
    if (clearFirst)
        bits.Put(clear, codeSize);
    if (!indexes.empty())
    {
        // prefix is the code for the longest run matched so far. On a miss, it is emitted, the run
        // plus c becomes the next code, and matching restarts at c.
        int prefix = indexes[0];
        for (std::size_t i = 1; i < indexes.size(); ++i)
        {
            const int c = indexes[i];
            auto found = table.find({prefix, c});
            if (found != table.end())
            {
                prefix = found->second;
                continue;
            }
            bits.Put(prefix, codeSize);
            table[{prefix, c}] = next++;
            // The decoder adds this entry one code later, so the width grows
            // one code after the table passes the current size.
            if (next > (1 << codeSize) && codeSize < 12)
                ++codeSize;
            // At 4096 the 12-bit table is full, so a clear code goes out at the current width and
            // the table starts over.
            if (next == 4096)
            {
                bits.Put(clear, codeSize);
                table.clear();
                codeSize = minCodeSize + 1;
                next = clear + 2;
            }
            prefix = c;
        }
        // Empty input emits only the optional clear code and the end code.
        bits.Put(prefix, codeSize);
    }
    bits.Put(end, codeSize);
    return bits.Finish();
}

std::string EncodeGif(const GifSpec& spec)
{
    std::string out = "GIF89a";
    PutWord(out, spec.screenWidth);
    PutWord(out, spec.screenHeight);
    // The flags byte has 0x80 for a global table and globalBits - 1 both as colour resolution
    // (bits 4-6) and as table size (low 3 bits). With no palette it is 0.
    const int globalBits = spec.globalPalette.empty() ? 1 : BitsFor(spec.globalPalette.size());
    out +=
        static_cast<char>((spec.globalPalette.empty() ? 0 : 0x80) | (globalBits - 1) << 4 | (globalBits - 1));
    out += '\0'; // background
    out += '\0'; // aspect
    if (!spec.globalPalette.empty())
        PutPalette(out, spec.globalPalette, globalBits);

    for (const GifImageSpec& image : spec.images)
    {
        // The comment extension carries two sub-blocks and a zero terminator. The length of 13 is
        // given explicitly because the literal contains NUL bytes.
        if (spec.commentBeforeImage)
            out += std::string("\x21\xFE\x05hello\x03"
                               "abc\x00",
                               13);
        // Byte 0 of the block holds the transparency flag and byte 3 the index. The resize pads
        // with zeros or cuts the block to the declared size.
        if (image.controlBlockSize != 0 || image.transparentIndex >= 0)
        {
            const int size = image.controlBlockSize != 0 ? image.controlBlockSize : 4;
            std::string block(4, '\0');
            block[0] = static_cast<char>(image.transparentIndex >= 0 ? 1 : 0);
            block[3] = static_cast<char>(image.transparentIndex >= 0 ? image.transparentIndex : 0);
            block.resize(static_cast<std::size_t>(size), '\0');
            out += "\x21\xF9";
            out += static_cast<char>(size);
            out += block;
            out += '\0';
        }
        out += '\x2C';
        PutWord(out, image.left);
        PutWord(out, image.top);
        PutWord(out, image.width);
        PutWord(out, image.height);
        const std::vector<std::uint32_t>& palette =
            image.localPalette.empty() ? spec.globalPalette : image.localPalette;
        // Code width comes from the palette in use. With no palette at all, 2 entries give 1 bit.
        const int bits = BitsFor(palette.empty() ? 2 : palette.size());
        // The local-table flag (0x80) with its size bits, plus 0x40 for interlacing.
        out += static_cast<char>((image.localPalette.empty() ? 0 : 0x80 | (bits - 1)) |
                                 (image.interlaced ? 0x40 : 0));
        if (!image.localPalette.empty())
            PutPalette(out, image.localPalette, bits);
        // GIF needs a minimum code size of at least 2, even for a 1-bit palette.
        const int minCodeSize = image.minCodeSize != 0 ? image.minCodeSize : std::max(bits, 2);
        out += static_cast<char>(minCodeSize);
        const std::vector<std::uint8_t> data =
            EncodeLzw(image.interlaced ? InterlaceRows(image) : image.indexes, minCodeSize, image.clearFirst);
        // Data goes out in sub-blocks of at most 255 bytes, each with a count in front. For
        // example, 600 bytes become 255, 255 and 90, followed by a zero block.
        for (std::size_t at = 0; at < data.size(); at += 255)
        {
            const std::size_t count = std::min<std::size_t>(255, data.size() - at);
            out += static_cast<char>(count);
            out.append(reinterpret_cast<const char*>(data.data() + at), count);
        }
        out += '\0';
    }
    // 0x3B is the GIF trailer that ends the file.
    out += '\x3B';
    return out;
}
} // namespace Brantle::Graphics::Testing
