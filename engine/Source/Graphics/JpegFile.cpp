/*
 * Decodes JPEG data with libjpeg into ARGB pixels. Read builds a heap DecodeState and installs an
 * error manager whose fatal handler longjmps back to the setjmp in Read. It then installs a memory
 * or stream source, reads the header, rejects oversized pictures and unsupported colour spaces,
 * and converts one scanline at a time through ConvertRow. Both sources answer data that runs out
 * with a fake end-of-image marker, so libjpeg warns and finishes instead of stopping.
 */
#include "Graphics/JpegFile.h"

#include "Base/IStream.h"
#include "Base/Log.h"
#include "Platform/ImageLimits.h"
#include "Platform/MessageBox.h"

#include <csetjmp>
#include <cstdio>
#include <new>

#include <jerror.h>
#include <jpeglib.h>

namespace Brantle::Graphics
{
namespace
{
// Used both to size the buffer in JpegStreamSource::Install and as the request size of every read
// in Fill.
constexpr int StreamBufferBytes = 4096;
// Two bytes, 0xFF followed by libjpeg's end-of-image marker code. They are fed to libjpeg whenever
// the data ends before the file says it should.
const JOCTET FakeEndOfImage[2] = {0xFF, JPEG_EOI};

struct ErrorManager
{
    jpeg_error_mgr manager; // first, so libjpeg's pointer is ours too
    // Set by setjmp in Read; OnErrorExit jumps here.
    std::jmp_buf jump;
};

// Everything the decode touches lives here, on the heap, so that libjpeg's
// longjmp back into Read leaves it intact.
struct DecodeState
{
    jpeg_decompress_struct decompressor;
    ErrorManager errors;
    // Kept in the state, so an early return from Read, including the longjmp path, frees the
    // pixels with the state.
    std::unique_ptr<std::uint32_t[]> pixels;
};

// Stands in for libjpeg's default error_exit, which ends the process. It must not return: the
// longjmp lands in Read, which destroys the decompressor and returns null.
void OnErrorExit(j_common_ptr info)
{
    char message[JMSG_LENGTH_MAX];
    (*info->err->format_message)(info, message);
    Platform::ShowMessageBox("JPEG Fatal Error", message, Platform::MessageBoxIcon::Error);
    // The cast holds because manager is the first member of ErrorManager.
    std::longjmp(reinterpret_cast<ErrorManager*>(info->err)->jump, 1);
}

// Warnings (corrupt or truncated data) go to the log instead of stderr.
void OnOutputMessage(j_common_ptr info)
{
    char message[JMSG_LENGTH_MAX];
    (*info->err->format_message)(info, message);
    BRANTLE_LOG("JpegFile: %s\n", message);
}

// Reads the stream in 4096-byte pieces.
struct JpegStreamSource
{
    jpeg_source_mgr manager; // first, so libjpeg's pointer is ours too
    IStream* stream;
    JOCTET* buffer;
    bool startOfFile;

    // Called by libjpeg when reading starts. It marks that nothing has been read yet, so that Fill
    // can tell an empty stream from a truncated one.
    static void Init(j_decompress_ptr info)
    {
        reinterpret_cast<JpegStreamSource*>(info->src)->startOfFile = true;
    }

    static boolean Fill(j_decompress_ptr info)
    {
        auto* source = reinterpret_cast<JpegStreamSource*>(info->src);
        int read = 0;
        // A failed read and a read of zero bytes both count as the end of the data.
        if (!source->stream->Read(source->buffer, StreamBufferBytes, &read) || read <= 0)
        {
            // Nothing was read at all: ERREXIT reaches OnErrorExit and does not return.
            if (source->startOfFile)
                ERREXIT(info, JERR_INPUT_EMPTY);
            // The data ended after some bytes: libjpeg's warning goes to the log and the fake
            // marker is delivered.
            WARNMS(info, JWRN_JPEG_EOF);
            source->buffer[0] = FakeEndOfImage[0];
            source->buffer[1] = FakeEndOfImage[1];
            read = 2;
        }
        source->manager.next_input_byte = source->buffer;
        source->manager.bytes_in_buffer = static_cast<std::size_t>(read);
        source->startOfFile = false;
        return TRUE;
    }

    // Worked example: with 100 bytes buffered and a skip of 5000, the first pass subtracts 100 and
    // refills 4096 bytes. The second subtracts 4096, leaving 804, and refills again. The skip then
    // advances 804 bytes. At the end of the stream each Fill gives the 2-byte fake marker, so the
    // count still shrinks and the loop ends.
    static void Skip(j_decompress_ptr info, long count)
    {
        if (count <= 0)
            return;
        jpeg_source_mgr* manager = info->src;
        while (static_cast<std::size_t>(count) > manager->bytes_in_buffer)
        {
            count -= static_cast<long>(manager->bytes_in_buffer);
            Fill(info);
        }
        manager->next_input_byte += count;
        manager->bytes_in_buffer -= static_cast<std::size_t>(count);
    }

    static void Terminate(j_decompress_ptr) {}

    static void Install(j_decompress_ptr info, IStream& stream)
    {
        // Both allocations come from libjpeg's permanent pool and are freed by
        // jpeg_destroy_decompress, on the error path too.
        auto* source = static_cast<JpegStreamSource*>((*info->mem->alloc_small)(
            reinterpret_cast<j_common_ptr>(info), JPOOL_PERMANENT, sizeof(JpegStreamSource)));
        source->buffer = static_cast<JOCTET*>((*info->mem->alloc_small)(reinterpret_cast<j_common_ptr>(info),
                                                                        JPOOL_PERMANENT, StreamBufferBytes));
        source->stream = &stream;
        source->startOfFile = true;
        source->manager.init_source = Init;
        source->manager.fill_input_buffer = Fill;
        source->manager.skip_input_data = Skip;
        source->manager.resync_to_restart = jpeg_resync_to_restart;
        source->manager.term_source = Terminate;
        // An empty buffer makes libjpeg call Fill for the first bytes.
        source->manager.next_input_byte = nullptr;
        source->manager.bytes_in_buffer = 0;
        info->src = &source->manager;
    }
};

// The whole file as one block.
struct JpegMemorySource
{
    static void Init(j_decompress_ptr) {}

    // The whole file is already in the buffer, so a request for more means the data ended early.
    // Fill warns and hands over the fake marker, and never raises a fatal error.
    static boolean Fill(j_decompress_ptr info)
    {
        WARNMS(info, JWRN_JPEG_EOF);
        info->src->next_input_byte = FakeEndOfImage;
        info->src->bytes_in_buffer = 2;
        return TRUE;
    }

    static void Skip(j_decompress_ptr info, long count)
    {
        if (count <= 0)
            return;
        if (static_cast<std::size_t>(count) > info->src->bytes_in_buffer)
        {
            Fill(info); // past the end: the source stays at the fake marker
            return;
        }
        info->src->next_input_byte += count;
        info->src->bytes_in_buffer -= static_cast<std::size_t>(count);
    }

    static void Terminate(j_decompress_ptr) {}

    // The data is used in place, not copied, so it must stay valid until the decompressor is
    // destroyed.
    static void Install(j_decompress_ptr info, const void* data, std::size_t size)
    {
        auto* manager = static_cast<jpeg_source_mgr*>((*info->mem->alloc_small)(
            reinterpret_cast<j_common_ptr>(info), JPOOL_PERMANENT, sizeof(jpeg_source_mgr)));
        manager->init_source = Init;
        manager->fill_input_buffer = Fill;
        manager->skip_input_data = Skip;
        manager->resync_to_restart = jpeg_resync_to_restart;
        manager->term_source = Terminate;
        manager->next_input_byte = static_cast<const JOCTET*>(data);
        manager->bytes_in_buffer = size;
        info->src = manager;
    }
};

// The colour space libjpeg should deliver: grey, RGB or CMYK; false for the rest.
bool ChooseOutput(jpeg_decompress_struct& info)
{
    // libjpeg converts YCbCr to RGB and YCCK to CMYK here. Any other colour space makes Read
    // refuse the file.
    switch (info.jpeg_color_space)
    {
    case JCS_GRAYSCALE:
        info.out_color_space = JCS_GRAYSCALE;
        return true;
    case JCS_YCbCr:
    case JCS_RGB:
        info.out_color_space = JCS_RGB;
        return true;
    case JCS_CMYK:
    case JCS_YCCK:
        info.out_color_space = JCS_CMYK;
        return true;
    default:
        return false;
    }
}

// For example, (0x12, 0x34, 0x56) gives 0xFF123456.
std::uint32_t Opaque(unsigned red, unsigned green, unsigned blue)
{
    return 0xFF000000u | red << 16 | green << 8 | blue;
}

// The component count comes from the colour space ChooseOutput picked: 3 for RGB, 1 for grey,
// otherwise 4 for CMYK.
void ConvertRow(const JSAMPLE* row, std::uint32_t* out, unsigned width, int components, bool invertedCmyk)
{
    for (unsigned x = 0; x < width; ++x)
    {
        const JSAMPLE* sample = row + static_cast<std::size_t>(x) * components;
        if (components == 3)
            out[x] = Opaque(sample[0], sample[1], sample[2]);
        else if (components == 1)
            out[x] = Opaque(sample[0], sample[0], sample[0]);
        else
        {
            // Ink coverage c, m, y, k: each colour is (1 - ink) * (1 - black).
            unsigned c = sample[0], m = sample[1], y = sample[2], k = sample[3];
            // With the Adobe marker the stored samples already equal 255 - ink. Otherwise they are
            // turned into that form here.
            if (!invertedCmyk)
            {
                c = 255 - c;
                m = 255 - m;
                y = 255 - y;
                k = 255 - k;
            }
            // Worked numbers: an inverted sample with c = 255 (no cyan) and k = 128 gives red 255
            // * 128 / 255 = 128.
            out[x] = Opaque(c * k / 255, m * k / 255, y * k / 255);
        }
    }
}
} // namespace

std::unique_ptr<std::uint32_t[]> JpegFile::Read(IStream& stream, int& width, int& height)
{
    // Zeroed first, so every null return leaves width and height at 0. They are set again only on
    // success.
    width = 0;
    height = 0;
    auto state = std::make_unique<DecodeState>();
    DecodeState* const s = state.get();
    jpeg_decompress_struct* const info = &s->decompressor;
    info->err = jpeg_std_error(&s->errors.manager);
    s->errors.manager.error_exit = OnErrorExit;
    s->errors.manager.output_message = OnOutputMessage;
    // A nonzero return means OnErrorExit jumped back here. The decompressor is destroyed and the
    // state is freed when Read returns.
    if (setjmp(s->errors.jump))
    {
        jpeg_destroy_decompress(info);
        return nullptr;
    }
    // Created after setjmp, so a fatal error from here on lands in the branch above.
    jpeg_create_decompress(info);

    if (stream.CanReadOptimized())
    {
        const void* data = nullptr;
        int size = 0;
        // Asks for GetSize() bytes and uses however many come back, treating a non-positive count
        // as 0. A short block then ends in the fake marker.
        stream.ReadOptimized(&data, static_cast<int>(stream.GetSize()), &size);
        JpegMemorySource::Install(info, data, size > 0 ? static_cast<std::size_t>(size) : 0);
    }
    else
        JpegStreamSource::Install(info, stream);

    jpeg_read_header(info, TRUE);
    // Checked before jpeg_start_decompress and before the allocation, so nothing is allocated for
    // a refused size.
    if (!IsImageSizeAllowed(info->image_width, info->image_height))
    {
        BRANTLE_LOG("JpegFile: refused a %u x %u picture (too large)\n", info->image_width,
                    info->image_height);
        jpeg_destroy_decompress(info);
        return nullptr;
    }
    if (!ChooseOutput(*info))
    {
        BRANTLE_LOG("JpegFile: colour space %d with %d components is not supported\n",
                    static_cast<int>(info->jpeg_color_space), info->num_components);
        jpeg_destroy_decompress(info);
        return nullptr;
    }
    jpeg_start_decompress(info);

    const unsigned outputWidth = info->output_width;
    const unsigned outputHeight = info->output_height;
    const int components = info->output_components;
    // The trailing () zero-fills the pixels; nothrow turns a failed allocation into the null check
    // below.
    s->pixels.reset(new (std::nothrow) std::uint32_t[static_cast<std::size_t>(outputWidth) * outputHeight]());
    if (!s->pixels)
    {
        std::fputs("JpegFile :\nOut of memory", stdout);
        jpeg_destroy_decompress(info);
        return nullptr;
    }
    // One row buffer taken from libjpeg's image pool, which libjpeg frees itself.
    JSAMPARRAY row = (*info->mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(info), JPOOL_IMAGE,
                                                outputWidth * static_cast<unsigned>(components), 1);
    const bool invertedCmyk = info->saw_Adobe_marker;
    while (info->output_scanline < outputHeight)
    {
        // Saved before reading, because jpeg_read_scanlines advances output_scanline.
        const unsigned y = info->output_scanline;
        // If a call yields no row, the loop stops and the remaining rows keep their zero pixels.
        if (jpeg_read_scanlines(info, row, 1) != 1)
            break;
        ConvertRow(row[0], s->pixels.get() + static_cast<std::size_t>(y) * outputWidth, outputWidth,
                   components, invertedCmyk);
    }
    jpeg_finish_decompress(info);
    jpeg_destroy_decompress(info);

    width = static_cast<int>(outputWidth);
    height = static_cast<int>(outputHeight);
    return std::move(s->pixels);
}
} // namespace Brantle::Graphics
