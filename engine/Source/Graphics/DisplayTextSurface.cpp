/*
 * Draws one line of text into a CPU pixel buffer with a built-in 5 x 7 font and uploads it to a
 * device texture. DrawText clears the buffer to the background and sets ink pixels glyph by glyph.
 * It then creates the texture if needed, locks it and copies the rows by pitch. OnDeviceLost drops
 * the texture, so the next DrawText makes it again from the display's current device.
 */
#include "Graphics/DisplayTextSurface.h"

#include "Graphics/CDisplay.h"
#include "Graphics/DisplayResults.h"
#include "Platform/IRenderDevice.h"

#include <algorithm>
#include <cstring>
#include <cwchar>

namespace Brantle::Graphics
{
namespace
{
struct GlyphBits
{
    wchar_t c;
    unsigned char rows[7]; // bit 4 is the leftmost pixel
};

constexpr GlyphBits Font[] = {
    {L'0', {0x0E, 0x11, 0x13, 0x15, 0x19, 0x11, 0x0E}}, {L'1', {0x04, 0x0C, 0x04, 0x04, 0x04, 0x04, 0x0E}},
    {L'2', {0x0E, 0x11, 0x01, 0x02, 0x04, 0x08, 0x1F}}, {L'3', {0x1F, 0x02, 0x04, 0x02, 0x01, 0x11, 0x0E}},
    {L'4', {0x02, 0x06, 0x0A, 0x12, 0x1F, 0x02, 0x02}}, {L'5', {0x1F, 0x10, 0x1E, 0x01, 0x01, 0x11, 0x0E}},
    {L'6', {0x06, 0x08, 0x10, 0x1E, 0x11, 0x11, 0x0E}}, {L'7', {0x1F, 0x01, 0x02, 0x04, 0x08, 0x08, 0x08}},
    {L'8', {0x0E, 0x11, 0x11, 0x0E, 0x11, 0x11, 0x0E}}, {L'9', {0x0E, 0x11, 0x11, 0x0F, 0x01, 0x02, 0x0C}},
    {L'U', {0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x0E}}, {L'P', {0x1E, 0x11, 0x11, 0x1E, 0x10, 0x10, 0x10}},
    {L'S', {0x0F, 0x10, 0x10, 0x0E, 0x01, 0x01, 0x1E}}, {L'D', {0x1C, 0x12, 0x11, 0x11, 0x11, 0x12, 0x1C}},
    {L'F', {0x1F, 0x10, 0x10, 0x1E, 0x10, 0x10, 0x10}}, {L'O', {0x0E, 0x11, 0x11, 0x11, 0x11, 0x11, 0x0E}},
    {L'/', {0x01, 0x02, 0x02, 0x04, 0x08, 0x08, 0x10}},
};

const GlyphBits* FindGlyph(wchar_t c)
{
    for (const GlyphBits& glyph : Font)
        if (glyph.c == c)
            return &glyph;
    return nullptr;
}

// A 16-bit 5-6-5 colour as opaque ARGB.
std::uint32_t FromRgb565(std::uint32_t colour)
{
    // Each channel is scaled to 0..255. Example: red 0x1F gives 31 * 255 / 31 = 255, and 0x10
    // gives 131.
    const std::uint32_t r = ((colour >> 11) & 0x1F) * 255 / 31;
    const std::uint32_t g = ((colour >> 5) & 0x3F) * 255 / 63;
    const std::uint32_t b = (colour & 0x1F) * 255 / 31;
    return 0xFF000000u | r << 16 | g << 8 | b;
}
} // namespace

// Sizes below 1 become 1, and the pixels start as opaque black.
DisplayTextSurface::DisplayTextSurface(CDisplay* display, int width, int height)
    : m_display(display), m_width(std::max(width, 1)), m_height(std::max(height, 1)),
      m_pixels(static_cast<std::size_t>(m_width) * static_cast<std::size_t>(m_height), 0xFF000000u)
{
}

DisplayTextSurface::~DisplayTextSurface() = default;

int DisplayTextSurface::MeasureWidth(const wchar_t* text)
{
    const std::size_t length = text ? std::wcslen(text) : 0;
    // Null or empty text still measures one glyph: 6 pixels.
    return static_cast<int>(std::max<std::size_t>(length, 1)) * GlyphWidth;
}

std::int32_t DisplayTextSurface::DrawText(const wchar_t* text, int x, int y, std::uint32_t background,
                                          std::uint32_t foreground)
{
    if (!text)
        return DisplayResult::InvalidArgument;
    // The whole surface is refilled on each call, so earlier text is erased.
    std::fill(m_pixels.begin(), m_pixels.end(), FromRgb565(background));
    const std::uint32_t ink = FromRgb565(foreground);
    // x advances for every character, so one without a glyph leaves a blank cell.
    for (const wchar_t* c = text; *c; ++c, x += GlyphWidth)
    {
        const GlyphBits* glyph = FindGlyph(*c);
        if (!glyph)
            continue;
        for (int row = 0; row < 7; ++row)
            for (int column = 0; column < 5; ++column)
            {
                const int px = x + column;
                const int py = y + row;
                // Bits are read from bit 4 down. Pixels outside the surface are skipped, so text
                // may start at a negative x.
                if ((glyph->rows[row] >> (4 - column)) & 1 && px >= 0 && py >= 0 && px < m_width &&
                    py < m_height)
                    m_pixels[static_cast<std::size_t>(py) * m_width + px] = ink;
            }
    }

    // The pixels are already drawn at this point, so GetPixels shows the text even when the upload
    // fails.
    Platform::IRenderDevice* device = m_display ? m_display->GetDevice() : nullptr;
    if (!device)
        return DisplayResult::Pointer;
    // The texture is made lazily, and again after OnDeviceLost has reset it.
    if (!m_texture)
        m_texture = device->CreateTexture(m_width, m_height, false);
    if (!m_texture)
        return DisplayResult::Fail;
    int pitch = 0;
    auto* bytes = static_cast<unsigned char*>(m_texture->Lock(pitch));
    if (!bytes)
        return DisplayResult::Fail;
    // Rows are copied one at a time because the locked pitch may exceed width * 4 bytes.
    for (int row = 0; row < m_height; ++row)
        std::memcpy(bytes + static_cast<std::size_t>(row) * pitch,
                    &m_pixels[static_cast<std::size_t>(row) * m_width],
                    sizeof(std::uint32_t) * static_cast<std::size_t>(m_width));
    return m_texture->Unlock() < 0 ? DisplayResult::Fail : DisplayResult::Ok;
}

// Only the texture goes; the pixel buffer stays, and the next DrawText uploads it again.
void DisplayTextSurface::OnDeviceLost()
{
    m_texture.reset();
}
} // namespace Brantle::Graphics
