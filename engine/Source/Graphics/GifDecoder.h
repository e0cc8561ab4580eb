// The engine's own GIF reader: GIF87a and GIF89a, global and local colour
// tables, the graphic control extension (transparent colour, delay, disposal)
// and interlaced or plain LZW data. Only the first image of a file is decoded.
//
// The output covers the logical screen: the first image is placed at its
// offset and clipped to the screen; pixels it does not cover are transparent
// (colour 0, mask byte 0). Colour mode gives 32-bit ARGB pixels (alpha 0 for
// the transparent colour and uncovered pixels, else 255); mask mode gives one
// byte per pixel, (red + green + blue) / 3 of the palette colour.
//
// Refused (false): no "GIF" signature, a logical screen outside the limits of
// ImageLimits.h, no image before the trailer or the end of the data, or a
// header cut short. Bad LZW data is not refused: the pixels decoded so far are
// returned and the frame is not counted. Nothing throws; decoding touches no
// shared state.
#pragma once

#include "Graphics/GifFrame.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace Brantle
{
class IStream;
}

namespace Brantle::Graphics
{
class GifDecoder
{
public:
    struct Output
    {
        std::unique_ptr<std::uint32_t[]> pixels; // colour mode: width * height ARGB
        std::unique_ptr<std::uint8_t[]> mask;    // mask mode: width * height bytes
        int width = 0;                           // the logical screen's
        int height = 0;
        bool hasTransparency = false; // colour mode: some pixel has alpha 0
        int frameCount = 0;           // frames decoded without an LZW failure
    };

    // Reads the rest of the stream (at most MaxFileBytes) and decodes it.
    static bool Decode(IStream& stream, bool maskMode, Output& out);
    static bool DecodeMemory(const std::uint8_t* data, std::size_t size, bool maskMode, Output& out);

    // A file larger than this is not read.
    static constexpr std::size_t MaxFileBytes = std::size_t(256) << 20;

    int GetScreenWidth() const { return m_screenWidth; }
    int GetScreenHeight() const { return m_screenHeight; }
    void AddFrame(std::unique_ptr<GifFrame> frame) { m_frames.push_back(std::move(frame)); }
    int GetFrameCount() const { return static_cast<int>(m_frames.size()); }
    const GifFrame* GetFrame(int index) const;

private:
    class ByteReader;

    bool DecodeImage(ByteReader& reader, const std::vector<std::uint32_t>& globalPalette, int globalBits,
                     const std::uint8_t* control, int controlSize, bool maskMode, Output& out);

    int m_screenWidth = 0;
    int m_screenHeight = 0;
    std::vector<std::unique_ptr<GifFrame>> m_frames;
};
} // namespace Brantle::Graphics
