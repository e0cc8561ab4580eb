// Draws the text of a movie's edit-text fields with the engine's TrueType
// face (DejaVu Sans stands in for the movie's own fonts): one line per line
// of the text, at a pixel size, in the field's box and colour.
//
// The face is registered through the engine's font table for as long as the
// painter lives (read by its bare name "DejaVuSans" through the resource
// manager's file system); without it the text draws nothing.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

namespace Brantle
{
namespace Graphics
{
class IVectorCanvas;
}
namespace Platform
{
class GlyphRasterizer;
}
} // namespace Brantle

namespace Quillbeck
{
class SwfTextPainter
{
public:
    // The largest em in pixels drawn; larger text is drawn at this size.
    static constexpr int MaxPixelSize = 256;

    SwfTextPainter();
    ~SwfTextPainter();
    SwfTextPainter(const SwfTextPainter&) = delete;
    SwfTextPainter& operator=(const SwfTextPainter&) = delete;

    // Paints text with an em of pixelSize pixels inside the pixel box
    // (clipped to it): align 0 left, 1 right, 2 centre (3, justify, as left).
    void Paint(Brantle::Graphics::IVectorCanvas& canvas, const std::wstring& text, double pixelSize,
               std::uint32_t argb, int align, int left, int top, int width, int height);

private:
    Brantle::Platform::GlyphRasterizer* Rasterizer(int pixelSize);

    bool m_faceAcquired = false;
    std::map<int, std::unique_ptr<Brantle::Platform::GlyphRasterizer>> m_rasterizers;
};
} // namespace Quillbeck
