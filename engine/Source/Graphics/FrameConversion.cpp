/*
 * Converts rows of 32-bit pixels (red in bits 16 to 23, green 8 to 15, blue 0 to 7) into 16-, 24-
 * or 32-bit target rows. FindLayout16 matches three channel masks to one of four fixed 16-bit
 * layouts, which ConvertRow16 packs with fixed shifts. ConvertRow16Masks serves any other masks by
 * placing each channel through Place. The 24- and 32-bit converters only move bytes.
 */
#include "Graphics/FrameConversion.h"

#include <bit>
#include <cstring>

namespace Brantle::Graphics
{
namespace
{
struct LayoutMasks
{
    std::uint32_t red, green, blue;
};

// Indexed by Layout16's value: FindLayout16 casts the matching index straight to the enum, so this
// order must follow the enum's.
constexpr LayoutMasks Layouts[4] = {
    {0x7C00, 0x03E0, 0x001F},
    {0xFC00, 0x03E0, 0x001F},
    {0xF800, 0x07E0, 0x001F},
    {0xF800, 0x07C0, 0x003F},
};

// The top bits of an 8-bit channel, placed at a mask.
std::uint32_t Place(std::uint32_t channel, std::uint32_t mask)
{
    if (mask == 0)
        return 0;
    // The mask's bit count is the channel width and its trailing zeros the shift; e.g. 0x07E0
    // gives width 6 and shift 5, so channel 0xFF becomes 0x3F << 5 = 0x07E0.
    const int width = std::popcount(mask);
    const int shift = std::countr_zero(mask);
    // Wider than 8 bits, the channel moves up and the low bits stay zero; narrower, only its top
    // bits survive.
    const std::uint32_t top = width >= 8 ? channel << (width - 8) : channel >> (8 - width);
    return (top << shift) & mask;
}
} // namespace

bool FindLayout16(std::uint32_t redMask, std::uint32_t greenMask, std::uint32_t blueMask, Layout16& layout)
{
    for (int i = 0; i < 4; ++i)
        if (Layouts[i].red == redMask && Layouts[i].green == greenMask && Layouts[i].blue == blueMask)
        {
            layout = static_cast<Layout16>(i);
            return true;
        }
    return false;
}

void ConvertRow16(const std::uint32_t* source, std::uint16_t* target, int count, Layout16 layout)
{
    // A channel is 6 bits only in the layout named for it; e.g. Rgb565 puts red at shift 11, so r
    // = 0xFF gives 0x1F << 11 = 0xF800.
    const int redBits = layout == Layout16::Rgb655 ? 6 : 5;
    const int greenBits = layout == Layout16::Rgb565 ? 6 : 5;
    const int blueBits = layout == Layout16::Rgb556 ? 6 : 5;
    for (int i = 0; i < count; ++i)
    {
        const std::uint32_t p = source[i];
        const std::uint32_t r = (p >> 16) & 0xFF;
        const std::uint32_t g = (p >> 8) & 0xFF;
        const std::uint32_t b = p & 0xFF;
        target[i] = static_cast<std::uint16_t>((r >> (8 - redBits)) << (greenBits + blueBits) |
                                               (g >> (8 - greenBits)) << blueBits | (b >> (8 - blueBits)));
    }
}

void ConvertRow16Masks(const std::uint32_t* source, std::uint16_t* target, int count, std::uint32_t redMask,
                       std::uint32_t greenMask, std::uint32_t blueMask)
{
    for (int i = 0; i < count; ++i)
    {
        const std::uint32_t p = source[i];
        target[i] = static_cast<std::uint16_t>(Place((p >> 16) & 0xFF, redMask) |
                                               Place((p >> 8) & 0xFF, greenMask) | Place(p & 0xFF, blueMask));
    }
}

void ConvertRow24(const std::uint32_t* source, std::uint8_t* target, int count)
{
    for (int i = 0; i < count; ++i)
    {
        const std::uint32_t p = source[i];
        // Bytes go out blue, green, red and the alpha byte is dropped; target must hold 3 * count
        // bytes.
        target[3 * i] = static_cast<std::uint8_t>(p);
        target[3 * i + 1] = static_cast<std::uint8_t>(p >> 8);
        target[3 * i + 2] = static_cast<std::uint8_t>(p >> 16);
    }
}

void ConvertRow32(const std::uint32_t* source, std::uint32_t* target, int count)
{
    // Source and target share one layout, so the row is copied as is, alpha included.
    std::memcpy(target, source, sizeof(std::uint32_t) * static_cast<std::size_t>(count));
}
} // namespace Brantle::Graphics
