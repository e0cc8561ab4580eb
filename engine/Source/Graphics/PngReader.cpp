/*
 * Decodes PNG data from an IStream with libpng into four-byte pixels, and separately validates a
 * file's chunk structure without decompressing it. The decode routes libpng's input through a 64
 * KiB read-ahead buffer and its errors through a logging callback that longjmps back to the setjmp
 * in Read, where the libpng structures are destroyed and null is returned. The check walks the
 * chunk headers itself with its own buffered reader and verifies each CRC with zlib. Both read
 * ahead in large blocks, so the stream can end up past the PNG's last byte.
 */
#include "Graphics/PngReader.h"

#include "Base/IStream.h"
#include "Base/Log.h"
#include "Platform/ImageLimits.h"

#include <png.h>
#include <zlib.h>

#include <algorithm>
#include <climits>
#include <csetjmp>
#include <cstring>
#include <vector>

namespace Brantle::Graphics
{
namespace
{
// Read checks only the first four signature bytes itself and tells libpng through
// png_set_sig_bytes that they are already consumed.
constexpr int SignatureBytes = 4;

// What the decode allocates, kept on the heap so that it survives libpng's
// longjmp back into Read untouched.
struct ReadBuffers
{
    // Filled by Read and moved out on success; on an error return it is freed together with the
    // ReadBuffers.
    std::unique_ptr<std::uint32_t[]> pixels;
    // One pointer per row into pixels, in the form png_read_image takes.
    std::vector<png_bytep> rows;
    // libpng reads a chunk's header, data and checksum apart: the file is
    // read in large pieces instead of one system call each.
    IStream* stream = nullptr;
    std::vector<unsigned char> input = std::vector<unsigned char>(InputBytes);
    // input[inputAt, inputEnd) is the part not yet handed to libpng; equal values mean the buffer
    // is used up.
    std::size_t inputAt = 0;
    std::size_t inputEnd = 0;

    static constexpr std::size_t InputBytes = 64 * 1024;
};

void OnError(png_structp png, png_const_charp message)
{
    BRANTLE_LOG("PngReader: %s\n", message);
    // libpng requires an error handler not to return; this jumps to the setjmp in Read.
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
            // A failed or empty read raises png_error, which does not return, so the copy below
            // never runs past the stream's end.
            if (!in->stream->Read(in->input.data(), static_cast<int>(in->input.size()), &read) || read <= 0)
                png_error(png, "the file ends early");
            in->inputAt = 0;
            in->inputEnd = static_cast<std::size_t>(read);
        }
        // Copies what is buffered, up to what is still wanted, so one request may span several
        // refills.
        const std::size_t count = std::min(length, in->inputEnd - in->inputAt);
        std::memcpy(data, in->input.data() + in->inputAt, count);
        in->inputAt += count;
        data += count;
        length -= count;
    }
}
// Example: the bytes 00 00 00 0D give 13, the header chunk's length.
std::uint32_t BigEndian32(const unsigned char* bytes)
{
    return std::uint32_t(bytes[0]) << 24 | std::uint32_t(bytes[1]) << 16 | std::uint32_t(bytes[2]) << 8 |
           std::uint32_t(bytes[3]);
}

// The bit depths each colour type allows.
bool IsValidFormat(int bitDepth, int colorType)
{
    switch (colorType)
    {
    case 0: // grey
        return bitDepth == 1 || bitDepth == 2 || bitDepth == 4 || bitDepth == 8 || bitDepth == 16;
    case 3: // palette
        return bitDepth == 1 || bitDepth == 2 || bitDepth == 4 || bitDepth == 8;
    case 2: // RGB
    case 4: // grey + alpha
    case 6: // RGBA
        return bitDepth == 8 || bitDepth == 16;
    // Any other colour type is refused, so Check reports it as an unknown format.
    default:
        return false;
    }
}

// Reads exactly count bytes, through the stream's own buffer where it has one.
class ChunkInput
{
public:
    explicit ChunkInput(IStream& stream) : m_stream(stream) {}

    bool Read(unsigned char* out, std::size_t count)
    {
        while (count > 0)
        {
            // Refills only when the buffered bytes are used up; a failed refill returns false with
            // out partly written.
            if (m_at == m_end && !Fill())
                return false;
            const std::size_t n = std::min(count, m_end - m_at);
            std::memcpy(out, m_data + m_at, n);
            m_at += n;
            out += n;
            count -= n;
        }
        return true;
    }

    // Feeds count bytes to the checksum without keeping them.
    bool Checksum(std::size_t count, uLong& crc)
    {
        while (count > 0)
        {
            if (m_at == m_end && !Fill())
                return false;
            const std::size_t n = std::min(count, m_end - m_at);
            // Bytes are hashed in place from the buffer, so large chunks are verified without
            // being copied out.
            crc = crc32(crc, m_data + m_at, static_cast<uInt>(n));
            m_at += n;
            count -= n;
        }
        return true;
    }

private:
    bool Fill()
    {
        int read = 0;
        // When the stream offers its own buffer, m_data points into it rather than into m_buffer;
        // either way m_data is only read until the next Fill replaces it.
        if (m_stream.CanReadOptimized())
        {
            const void* data = nullptr;
            if (!m_stream.ReadOptimized(&data, static_cast<int>(m_buffer.size()), &read) || read <= 0 ||
                !data)
                return false;
            m_data = static_cast<const unsigned char*>(data);
        }
        else
        {
            if (!m_stream.Read(m_buffer.data(), static_cast<int>(m_buffer.size()), &read) || read <= 0)
                return false;
            m_data = m_buffer.data();
        }
        m_at = 0;
        m_end = static_cast<std::size_t>(read);
        return true;
    }

    IStream& m_stream;
    std::vector<unsigned char> m_buffer = std::vector<unsigned char>(64 * 1024);
    const unsigned char* m_data = nullptr;
    std::size_t m_at = 0;
    std::size_t m_end = 0;
};

// Logs the reason and returns false, so each failed test in Check is a single return.
bool CheckFails(const char* what)
{
    BRANTLE_LOG("PngReader: %s\n", what);
    return false;
}
} // namespace

bool PngReader::Check(IStream& stream, int& width, int& height)
{
    width = 0;
    height = 0;
    static constexpr unsigned char Signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    ChunkInput in(stream);
    unsigned char head[8];
    if (!in.Read(head, sizeof head) || std::memcmp(head, Signature, sizeof Signature) != 0)
        return CheckFails("not a PNG file");

    std::uint32_t fileWidth = 0;
    std::uint32_t fileHeight = 0;
    bool palette = false;
    bool seenPalette = false;
    bool seenData = false;
    // first is true only for the first chunk, which must be the header chunk and the only one.
    for (bool first = true;; first = false)
    {
        if (!in.Read(head, sizeof head))
            return CheckFails("the file ends early");
        const std::uint32_t length = BigEndian32(head);
        // Lengths above 2^31 - 1 are refused before any bytes are skipped or hashed for them.
        if (length > 0x7FFFFFFFu)
            return CheckFails("a chunk is too long");
        const unsigned char* type = head + 4;
        for (int i = 0; i < 4; ++i)
            if ((type[i] | 0x20) < 'a' || (type[i] | 0x20) > 'z')
                return CheckFails("a chunk has an invalid name");
        const bool isHeader = std::memcmp(type, "IHDR", 4) == 0;
        if (first != isHeader)
            return CheckFails(first ? "the header chunk is missing" : "a second header chunk");
        // The CRC covers the type and data but not the length field.
        uLong crc = crc32(0L, type, 4);
        // Header layout: width and height (four bytes each), then bit depth, colour type,
        // compression, filter and interlace bytes.
        unsigned char header[13];
        if (isHeader)
        {
            if (length != sizeof header)
                return CheckFails("the header chunk has the wrong size");
            if (!in.Read(header, sizeof header))
                return CheckFails("the file ends early");
            crc = crc32(crc, header, sizeof header);
            fileWidth = BigEndian32(header);
            fileHeight = BigEndian32(header + 4);
            const int bitDepth = header[8];
            const int colorType = header[9];
            if (!IsImageSizeAllowed(fileWidth, fileHeight))
                return CheckFails("image size is zero or too large");
            // Compression and filter must be 0 and interlace 0 or 1.
            if (!IsValidFormat(bitDepth, colorType) || header[10] != 0 || header[11] != 0 || header[12] > 1)
                return CheckFails("the header names an unknown format");
            palette = colorType == 3;
        }
        else if (!in.Checksum(length, crc))
            return CheckFails("the file ends early");
        // Other chunks' data is only hashed, never kept; the stored CRC follows the data in every
        // chunk.
        unsigned char stored[4];
        if (!in.Read(stored, sizeof stored))
            return CheckFails("the file ends early");
        // Every chunk's checksum, ancillary ones too: a damaged byte anywhere
        // is found at load rather than at the first draw.
        if (BigEndian32(stored) != static_cast<std::uint32_t>(crc))
            return CheckFails("a chunk's checksum does not match (the file is damaged)");
        // PLTE is noted so that image data arriving before it in a palette image is refused.
        if (std::memcmp(type, "PLTE", 4) == 0)
            seenPalette = true;
        else if (std::memcmp(type, "IDAT", 4) == 0)
        {
            if (palette && !seenPalette)
                return CheckFails("the palette is missing");
            seenData = true;
        }
        else if (std::memcmp(type, "IEND", 4) == 0)
            break;
    }
    // The loop ends only at IEND, after its checksum matched; bytes after it are not examined.
    if (!seenData)
        return CheckFails("the file has no image data");
    width = static_cast<int>(fileWidth);
    height = static_cast<int>(fileHeight);
    return true;
}

std::unique_ptr<std::uint32_t[]> PngReader::Read(IStream& stream, int& width, int& height)
{
    width = 0;
    height = 0;
    png_byte signature[SignatureBytes];
    int read = 0;
    // A bad signature returns null before any libpng structure is made.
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
    // Every png_error, from libpng or from the callbacks, lands here; buffers still owns the
    // pixels and frees them when this returns.
    if (setjmp(png_jmpbuf(png)))
    {
        png_destroy_read_struct(&png, &info, nullptr);
        return nullptr;
    }

    // Makes libpng itself refuse a header with a side above MaxImageSide while reading it, before
    // anything is allocated for pixels.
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
    // The size is checked again against the shared limits; png_error does not return.
    if (!IsImageSizeAllowed(fileWidth, fileHeight))
        png_error(png, "image too large");
    const bool hasTransparency = png_get_valid(png, info, PNG_INFO_tRNS) != 0;

    // Always four bytes per pixel in memory order blue, green, red, alpha.
    if (bitDepth == 16)
        png_set_strip_16(png);
    // Example: a 4-bit palette image with tRNS is unpacked to one byte per index, expanded to RGB
    // with alpha from tRNS, swapped to BGR and gets no filler; 8-bit grey without tRNS becomes
    // RGB, then BGR, then gains a 0xFF filler byte.
    if (bitDepth < 8)
        png_set_packing(png);
    if (bitDepth < 8 || colorType == PNG_COLOR_TYPE_PALETTE || hasTransparency)
        png_set_expand(png);
    if (colorType == PNG_COLOR_TYPE_GRAY || colorType == PNG_COLOR_TYPE_GRAY_ALPHA)
        png_set_gray_to_rgb(png);
    png_set_bgr(png);
    if (!(colorType & PNG_COLOR_MASK_ALPHA) && !hasTransparency)
        png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
    // Makes png_read_image run every interlace pass, so interlaced files fill the same rows as
    // plain ones.
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    // Confirms the transforms give exactly four bytes per pixel, so each row fits its slot in
    // pixels.
    if (png_get_rowbytes(png, info) != static_cast<std::size_t>(fileWidth) * 4)
        png_error(png, "unexpected row size after the transforms");

    const std::size_t rowPixels = fileWidth;
    // Every pixel is written by the decoder: no clearing first.
    out->pixels.reset(new std::uint32_t[rowPixels * fileHeight]);
    out->rows.resize(fileHeight);
    // rowPixels is a size_t, so the row offset is computed in that width rather than in 32 bits.
    for (png_uint_32 y = 0; y < fileHeight; ++y)
        out->rows[y] = reinterpret_cast<png_bytep>(out->pixels.get() + y * rowPixels);
    png_read_image(png, out->rows.data());
    // Reads the remaining chunks up to IEND, so a stream cut short after the pixel data still
    // fails the read.
    png_read_end(png, nullptr);
    png_destroy_read_struct(&png, &info, nullptr);

    width = static_cast<int>(fileWidth);
    height = static_cast<int>(fileHeight);
    // The pixels are moved out before buffers is destroyed on return.
    return std::move(out->pixels);
}
} // namespace Brantle::Graphics
