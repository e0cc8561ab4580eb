// Row converters of the software canvas: a row of 32-bit ARGB pixels written
// into a screen surface of another layout. Alpha is dropped in every 16- and
// 24-bit layout.
#pragma once

#include <cstdint>

namespace Brantle::Graphics
{
// The four 16-bit layouts: red, green and blue widths.
enum class Layout16
{
    Rgb555 = 0, // 0x7C00, 0x03E0, 0x001F
    Rgb655 = 1, // 0xFC00, 0x03E0, 0x001F
    Rgb565 = 2, // 0xF800, 0x07E0, 0x001F
    Rgb556 = 3, // 0xF800, 0x07C0, 0x003F
};

// The layout of these masks; false when they are none of the four.
bool FindLayout16(std::uint32_t redMask, std::uint32_t greenMask, std::uint32_t blueMask, Layout16& layout);

void ConvertRow16(const std::uint32_t* source, std::uint16_t* target, int count, Layout16 layout);
// Any other 16-bit layout, by its masks: each channel's top bits.
void ConvertRow16Masks(const std::uint32_t* source, std::uint16_t* target, int count, std::uint32_t redMask,
                       std::uint32_t greenMask, std::uint32_t blueMask);
// Three bytes per pixel: blue, green, red.
void ConvertRow24(const std::uint32_t* source, std::uint8_t* target, int count);
void ConvertRow32(const std::uint32_t* source, std::uint32_t* target, int count);
} // namespace Brantle::Graphics
