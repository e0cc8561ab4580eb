// A small off-screen surface with one line of text (the window's frame-rate
// overlay), written in the display's built-in 5 x 7 pixel font: digits and
// the capitals U, P, S, D, F, O and "/"; any other character is left blank.
// Colours are 16-bit 5-6-5 values. The texture goes with the device and is
// made again by the next DrawText. UI thread only.
#pragma once

#include "Graphics/DisplayResource.h"
#include "Graphics/IDisplay.h"

#include <memory>
#include <vector>

namespace Brantle::Platform
{
class IRenderTexture;
}

namespace Brantle::Graphics
{
class CDisplay;

class DisplayTextSurface final : public IDisplaySurface, public DisplayResource
{
public:
    static constexpr int GlyphWidth = 6; // 5 pixels and a gap
    static constexpr int GlyphHeight = 8;

    // width x height pixels on display, which must outlive the surface.
    DisplayTextSurface(CDisplay* display, int width, int height);
    ~DisplayTextSurface() override;

    // The width text needs (at least one glyph).
    static int MeasureWidth(const wchar_t* text);

    // Fills the surface with background and writes text at (x, y) in
    // foreground; 0, or a negative result when the device cannot take it.
    std::int32_t DrawText(const wchar_t* text, int x, int y, std::uint32_t background,
                          std::uint32_t foreground) override;

    Platform::IRenderTexture* GetTexture() const { return m_texture.get(); }
    const std::vector<std::uint32_t>& GetPixels() const { return m_pixels; }

    void OnDeviceLost() override;
    void OnDeviceRestored() override {}

private:
    CDisplay* m_display;
    int m_width;
    int m_height;
    std::vector<std::uint32_t> m_pixels;
    std::unique_ptr<Platform::IRenderTexture> m_texture;
};
} // namespace Brantle::Graphics
