/*
 * Reads a GIF into memory and decodes its first image onto a buffer the size of the logical
 * screen. DecodeMemory walks the header, the screen descriptor and the optional global palette
 * through a bounds-checked ByteReader. It keeps the bytes of the latest graphic control extension
 * and hands the first image descriptor to DecodeImage on a fresh local GifDecoder. DecodeImage
 * builds a GifFrame, expands its data with GifLzwDecode, then writes colour or mask pixels into
 * Output. The frame is kept only when the LZW decode returned non-zero, which is what
 * Output.frameCount reports.
 */
#include "Graphics/GifDecoder.h"

#include "Base/IStream.h"
#include "Base/Log.h"
#include "Graphics/GifLzwDecode.h"
#include "Platform/ImageLimits.h"

#include <algorithm>
#include <cstring>

namespace Brantle::Graphics
{
namespace
{
constexpr std::uint8_t ExtensionIntroducer = 0x21;
constexpr std::uint8_t ImageIntroducer = 0x2C;
constexpr std::uint8_t Trailer = 0x3B;
constexpr std::uint8_t GraphicControlLabel = 0xF9;

int ReadLittleEndian16(const std::uint8_t* bytes)
{
    // Low byte first: bytes 0x40, 0x01 give 0x0140 = 320.
    return bytes[0] | bytes[1] << 8;
}

// size red-green-blue triples as 0x00RRGGBB.
void ReadPalette(const std::uint8_t* triples, std::size_t count, std::vector<std::uint32_t>& palette)
{
    palette.resize(count);
    for (std::size_t i = 0; i < count; ++i)
        palette[i] =
            std::uint32_t(triples[3 * i]) << 16 | std::uint32_t(triples[3 * i + 1]) << 8 | triples[3 * i + 2];
}
} // namespace

// Bounds-checked reading of the file's bytes.
class GifDecoder::ByteReader
{
public:
    // Null data counts as zero bytes, so every Take fails instead of reading through a null
    // pointer.
    ByteReader(const std::uint8_t* data, std::size_t size) : m_data(data), m_size(data ? size : 0) {}

    std::size_t Remaining() const { return m_size - m_position; }
    // The next count bytes, or null (and nothing consumed) when fewer are left.
    const std::uint8_t* Take(std::size_t count)
    {
        // Comparing against Remaining rather than adding count to the position cannot overflow for
        // a huge count.
        if (count > Remaining())
            return nullptr;
        const std::uint8_t* bytes = m_data + m_position;
        m_position += count;
        return bytes;
    }
    bool TakeByte(int& value)
    {
        const std::uint8_t* byte = Take(1);
        if (!byte)
            return false;
        value = *byte;
        return true;
    }
    // Appends the data sub-blocks (a length byte, then that many bytes) up to
    // a zero length or the end of the data; a last block cut short gives what is there.
    void TakeSubBlocks(std::vector<std::uint8_t>* into)
    {
        int length = 0;
        // The loop ends at a zero length byte or when no byte is left for the next length.
        while (TakeByte(length) && length > 0)
        {
            // A block longer than the data is cut to what is left; e.g. length 200 with 50 bytes
            // left takes 50, and the next TakeByte fails.
            const std::size_t count = std::min<std::size_t>(static_cast<std::size_t>(length), Remaining());
            if (into)
                into->insert(into->end(), m_data + m_position, m_data + m_position + count);
            m_position += count;
        }
    }

private:
    const std::uint8_t* m_data;
    std::size_t m_size;
    std::size_t m_position = 0;
};

const GifFrame* GifDecoder::GetFrame(int index) const
{
    if (index < 0 || index >= GetFrameCount())
        return nullptr;
    return m_frames[static_cast<std::size_t>(index)].get();
}

bool GifDecoder::Decode(IStream& stream, bool maskMode, Output& out)
{
    std::vector<std::uint8_t> data;
    std::uint8_t chunk[65536];
    for (;;)
    {
        int read = 0;
        // A failed or empty read ends the input; whatever was gathered so far is still decoded.
        if (!stream.Read(chunk, static_cast<int>(sizeof(chunk)), &read) || read <= 0)
            break;
        // Checked before appending, so data never grows past MaxFileBytes.
        if (data.size() + static_cast<std::size_t>(read) > MaxFileBytes)
        {
            BRANTLE_LOG("GifDecoder: file larger than %zu bytes, not read\n", MaxFileBytes);
            return false;
        }
        data.insert(data.end(), chunk, chunk + read);
    }
    return DecodeMemory(data.data(), data.size(), maskMode, out);
}

bool GifDecoder::DecodeMemory(const std::uint8_t* data, std::size_t size, bool maskMode, Output& out)
{
    // Reset first; every refusal happens before any buffer is allocated, so a refused file leaves
    // out empty.
    out = Output();
    ByteReader reader(data, size);
    const std::uint8_t* header = reader.Take(6);
    // Only the signature is compared; the three version bytes are not checked.
    if (!header || std::memcmp(header, "GIF", 3) != 0)
        return false;

    const std::uint8_t* screen = reader.Take(7);
    if (!screen)
        return false;
    // A local decoder: its frames are released when DecodeMemory returns, and only their count
    // reaches out.
    GifDecoder decoder;
    decoder.m_screenWidth = ReadLittleEndian16(screen);
    decoder.m_screenHeight = ReadLittleEndian16(screen + 2);
    if (!IsImageSizeAllowed(decoder.m_screenWidth, decoder.m_screenHeight))
    {
        BRANTLE_LOG("GifDecoder: refused a %d x %d picture (too large or empty)\n", decoder.m_screenWidth,
                    decoder.m_screenHeight);
        return false;
    }
    const int packed = screen[4];
    // The low three bits give the table size; e.g. 7 gives 8 bits, 256 entries and 768 bytes of
    // triples.
    const int globalBits = (packed & 7) + 1;
    const std::size_t globalCount = std::size_t(1) << globalBits;
    std::vector<std::uint32_t> globalPalette(globalCount);
    if (packed & 0x80)
    {
        const std::uint8_t* triples = reader.Take(3 * globalCount);
        if (!triples)
            return false;
        ReadPalette(triples, globalCount, globalPalette);
    }
    else
    {
        // Without a global table the palette is a grey ramp, entry i being i * 0x010101; e.g.
        // entry 5 is 0x050505.
        for (std::size_t i = 0; i < globalCount; ++i)
            globalPalette[i] = static_cast<std::uint32_t>(i * 0x010101u);
    }

    // The graphic control extension that applies to the next image.
    std::uint8_t control[4] = {};
    // -1 means no control block has been seen yet; DecodeImage then leaves the frame's defaults.
    int controlSize = -1;
    int introducer = 0;
    while (reader.TakeByte(introducer))
    {
        if (introducer == ExtensionIntroducer)
        {
            int label = 0;
            if (!reader.TakeByte(label))
                break;
            if (label == GraphicControlLabel)
            {
                // The block declares its own size; only the fields it holds are used.
                int blockSize = 0;
                if (!reader.TakeByte(blockSize))
                    break;
                const std::uint8_t* block = reader.Take(static_cast<std::size_t>(blockSize));
                if (!block)
                    break;
                // Only the packed byte, the two delay bytes and the transparent index are used.
                // The memset zeroes what a shorter block leaves out, and a block size of 0 gives
                // controlSize 0.
                controlSize = std::min(blockSize, 4);
                std::memset(control, 0, sizeof(control));
                std::memcpy(control, block, static_cast<std::size_t>(controlSize));
            }
            // Skips the rest of the extension: the terminator after a control block's fixed part,
            // or every data sub-block of any other extension.
            reader.TakeSubBlocks(nullptr);
        }
        else if (introducer == ImageIntroducer)
        {
            // Decoding stops at the first image, whatever follows it.
            if (!decoder.DecodeImage(reader, globalPalette, globalBits, control, controlSize, maskMode, out))
                return false;
            out.frameCount = decoder.GetFrameCount();
            return true;
        }
        else if (introducer == Trailer)
            break;
        // Any other byte is skipped.
    }
    return false; // no image
}

bool GifDecoder::DecodeImage(ByteReader& reader, const std::vector<std::uint32_t>& globalPalette,
                             int globalBits, const std::uint8_t* control, int controlSize, bool maskMode,
                             Output& out)
{
    // Nine bytes: left, top, width and height as 16-bit values, then the packed byte.
    const std::uint8_t* descriptor = reader.Take(9);
    if (!descriptor)
        return false;
    auto frame = std::make_unique<GifFrame>();
    const int packed = descriptor[8];
    // Bit 0x80 marks a local palette sized by the low three bits; otherwise the global table's
    // size is used, so the frame palette always matches the table it is filled from.
    const int bits = (packed & 0x80) ? (packed & 7) + 1 : globalBits;
    if (!frame->Init(ReadLittleEndian16(descriptor + 4), ReadLittleEndian16(descriptor + 6), bits))
    {
        BRANTLE_LOG("GifDecoder: refused a %d x %d image (too large)\n", ReadLittleEndian16(descriptor + 4),
                    ReadLittleEndian16(descriptor + 6));
        return false;
    }
    frame->left = ReadLittleEndian16(descriptor);
    frame->top = ReadLittleEndian16(descriptor + 2);
    if (packed & 0x80)
    {
        const std::uint8_t* triples = reader.Take(3 * frame->palette.size());
        if (!triples)
            return false;
        ReadPalette(triples, frame->palette.size(), frame->palette);
    }
    else
        frame->palette = globalPalette;

    if (controlSize >= 1)
    {
        // Any non-zero disposal method sets the flag. The delay is read in hundredths of a second;
        // e.g. 5 becomes 50 ms. Bit 0 marks a transparent index.
        frame->disposal = (control[0] & 0x1C) != 0;
        if (controlSize >= 3)
            frame->delayMs = ReadLittleEndian16(control + 1) * 10;
        if (controlSize >= 4 && (control[0] & 1))
            frame->transparentIndex = control[3];
    }

    // A missing code size byte leaves 0, which the LZW decode refuses.
    int minCodeSize = 0;
    reader.TakeByte(minCodeSize);
    std::vector<std::uint8_t> data;
    reader.TakeSubBlocks(&data);
    // Bit 0x40 marks interlaced data. A failed decode leaves whatever indexes it wrote and zero
    // elsewhere.
    const bool decoded = GifLzwDecode(data.data(), data.size(), frame->indexes.data(), minCodeSize,
                                      frame->stride, frame->width, frame->height, (packed & 0x40) != 0) != 0;

    // Place the frame on the logical screen, clipped; the rest stays transparent.
    const std::size_t screenPixels = static_cast<std::size_t>(m_screenWidth) * m_screenHeight;
    if (maskMode)
        out.mask = std::make_unique<std::uint8_t[]>(screenPixels);
    else
        out.pixels = std::make_unique<std::uint32_t[]>(screenPixels);
    out.width = m_screenWidth;
    out.height = m_screenHeight;
    // Clipped to the screen; e.g. a screen 100 wide and a frame at left 90, width 20 give columns
    // 90 to 99. A frame starting beyond the screen gives no rows or columns.
    const int left = std::min(frame->left, m_screenWidth);
    const int top = std::min(frame->top, m_screenHeight);
    const int right = std::min(frame->left + frame->width, m_screenWidth);
    const int bottom = std::min(frame->top + frame->height, m_screenHeight);
    // The palette size is a power of two, so the mask keeps any index in range; e.g. 16 entries
    // give mask 15, and index 20 reads entry 4.
    const std::uint32_t paletteMask = static_cast<std::uint32_t>(frame->palette.size() - 1);
    for (int y = top; y < bottom; ++y)
    {
        const std::uint8_t* source =
            frame->indexes.data() + static_cast<std::size_t>(y - frame->top) * frame->stride;
        const std::size_t row = static_cast<std::size_t>(y) * m_screenWidth;
        for (int x = left; x < right; ++x)
        {
            const int index = source[x - frame->left];
            const std::uint32_t colour = frame->palette[index & paletteMask];
            if (maskMode)
                out.mask[row + x] = static_cast<std::uint8_t>(
                    ((colour >> 16 & 0xFF) + (colour >> 8 & 0xFF) + (colour & 0xFF)) / 3);
            else
                out.pixels[row + x] = index == frame->transparentIndex ? colour : 0xFF000000u | colour;
        }
    }
    // Set whenever a transparent index exists or the clipped frame leaves part of the screen
    // uncovered, even if no pixel uses that index.
    if (!maskMode)
        out.hasTransparency = frame->transparentIndex != -1 || left > 0 || top > 0 || right < m_screenWidth ||
                              bottom < m_screenHeight;

    // A failed LZW decode still returns true with the pixels drawn; only the frame goes uncounted.
    if (decoded)
        AddFrame(std::move(frame));
    return true;
}
} // namespace Brantle::Graphics
