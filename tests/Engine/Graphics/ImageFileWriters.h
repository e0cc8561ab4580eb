// Encoders for the image-file tests: PNG (libpng), JPEG (libjpeg) and GIF (a
// small LZW encoder of our own) into memory, so that fixture files are made
// by the tests themselves. Pixels are 0xAARRGGBB, row-major.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Brantle::Graphics::Testing
{
enum class PngKind
{
    Rgba8, // alpha kept
    Rgb8,  // alpha dropped
    Grey8, // the blue byte as grey
};
std::string EncodePng(int width, int height, const std::vector<std::uint32_t>& argb, PngKind kind);

// Baseline JPEG of the colour (or, with grey, the blue byte as grey).
std::string EncodeJpeg(int width, int height, const std::vector<std::uint32_t>& argb, bool grey,
                       int quality = 95);
// Four-component JPEG; cmyk holds width * height * 4 bytes as stored.
std::string EncodeCmykJpeg(int width, int height, const std::vector<std::uint8_t>& cmyk, int quality = 95);

// One image of a GIF file.
struct GifImageSpec
{
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> indexes;       // width * height, top row first
    std::vector<std::uint32_t> localPalette; // 0xRRGGBB; empty: the global one
    bool interlaced = false;
    int transparentIndex = -1;
    // A graphic control extension is written when this is not 0 or there is
    // a transparent index; its block declares this size (4 is the standard).
    int controlBlockSize = 0;
    int minCodeSize = 0; // 0: from the palette size (at least 2)
    bool clearFirst = true;
};

struct GifSpec
{
    int screenWidth = 0;
    int screenHeight = 0;
    std::vector<std::uint32_t> globalPalette; // empty: no global table
    std::vector<GifImageSpec> images;
    bool commentBeforeImage = false; // a comment extension to skip
};
std::string EncodeGif(const GifSpec& spec);

// The LZW code stream of the indexes (without sub-block framing).
std::vector<std::uint8_t> EncodeLzw(const std::vector<std::uint8_t>& indexes, int minCodeSize,
                                    bool clearFirst);
} // namespace Brantle::Graphics::Testing
