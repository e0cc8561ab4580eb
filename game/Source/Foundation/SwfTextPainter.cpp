/*
 * Paints each line of a field's text by rasterizing its characters one at a time into a scratch
 * cell, merging their coverage into a per-line alpha mask, and handing that mask to the canvas
 * clipped to the field's box. Rasterizers are cached in m_rasterizers, one per rounded pixel size,
 * and Rasterizer creates them lazily on a miss. The first miss also acquires the shared face,
 * which the destructor releases only after every cached rasterizer is gone. Each line costs one
 * full measuring pass and then one rendering pass over its characters.
 */
#include "Foundation/SwfTextPainter.h"

#include "Graphics/TrueTypeFont.h"
#include "Platform/GlyphRasterizer.h"
#include "Platform/IVectorCanvas.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace Quillbeck
{
namespace
{
constexpr const wchar_t* FaceFile = L"DejaVuSans";
// The gap the format leaves between a field's box and its text.
constexpr int Gutter = 2;
} // namespace

SwfTextPainter::SwfTextPainter() = default;

SwfTextPainter::~SwfTextPainter()
{
    // Drops the rasterizers before the face release below, so none outlives the face it was built
    // from.
    m_rasterizers.clear();
    // Pairs with the one AcquireFace made on the first cache miss; a painter that never painted
    // releases nothing.
    if (m_faceAcquired)
        Brantle::Graphics::TrueTypeFont::ReleaseFace(FaceFile);
}

Brantle::Platform::GlyphRasterizer* SwfTextPainter::Rasterizer(int pixelSize)
{
    auto it = m_rasterizers.find(pixelSize);
    if (it != m_rasterizers.end())
        return it->second.get();
    // The face is acquired once per painter, on the first miss of any size, not once per size.
    if (!m_faceAcquired)
    {
        Brantle::Graphics::TrueTypeFont::AcquireFace(FaceFile);
        m_faceAcquired = true;
    }
    Brantle::Platform::GlyphRasterizer::Options options;
    options.faceName = L"DejaVu Sans";
    options.fallbackFace = FaceFile;
    options.height = -pixelSize;
    auto rasterizer = Brantle::Platform::GlyphRasterizer::Create(options);
    // Whatever Create returns is cached under this size, including a null, so a size that failed
    // is not retried and Paint's null check sees it each time.
    return m_rasterizers.emplace(pixelSize, std::move(rasterizer)).first->second.get();
}

void SwfTextPainter::Paint(Brantle::Graphics::IVectorCanvas& canvas, const std::wstring& text,
                           double pixelSize, std::uint32_t argb, int align, int left, int top, int width,
                           int height)
{
    // The negated comparison also rejects a NaN size, which would pass a plain pixelSize < 1.0
    // test.
    if (text.empty() || width <= 0 || height <= 0 || !(pixelSize >= 1.0))
        return;
    // Rounds half away from zero and caps the size, e.g. 12.5 becomes 13 and 400 becomes
    // MaxPixelSize (256).
    const int size = std::min(static_cast<int>(std::lround(pixelSize)), MaxPixelSize);
    Brantle::Platform::GlyphRasterizer* rasterizer = Rasterizer(std::max(size, 1));
    if (!rasterizer)
        return;
    const int lineHeight = rasterizer->GetCellHeight();
    // The cell is a square twice the line height on each side, leaving room for glyphs wider than
    // they are tall; only its first lineHeight rows are copied out.
    const int cellSize = lineHeight * 2;
    std::vector<unsigned char> cell(static_cast<std::size_t>(cellSize) * cellSize);

    // Lines start one Gutter below the box top and stop once y reaches the box bottom, even with
    // text left.
    int y = top + Gutter;
    std::size_t start = 0;
    while (start <= text.size() && y < top + height)
    {
        std::size_t end = text.find_first_of(L"\r\n", start);
        if (end == std::wstring::npos)
            end = text.size();
        const std::wstring line = text.substr(start, end - start);
        // Steps over exactly one break character, so the next search starts just past it.
        start = end + 1;

        int lineWidth = 0;
        for (wchar_t c : line)
            lineWidth += rasterizer->MeasureCharacter(c);
        // Caps the mask at 8192 columns whatever the text's measured width.
        lineWidth = std::min(lineWidth, 8192);
        if (lineWidth > 0)
        {
            std::vector<std::uint8_t> mask(static_cast<std::size_t>(lineWidth) * lineHeight);
            int pen = 0;
            for (wchar_t c : line)
            {
                const int advance = rasterizer->RenderCharacter(c, cell.data(), cellSize);
                for (int row = 0; row < lineHeight; ++row)
                    for (int col = 0; col < cellSize && pen + col < lineWidth; ++col)
                    {
                        std::uint8_t& out = mask[static_cast<std::size_t>(row) * lineWidth + pen + col];
                        // Taking the maximum instead of overwriting keeps the stronger coverage
                        // where a glyph's cell overlaps the previous glyph's pixels.
                        out = std::max(out, cell[static_cast<std::size_t>(row) * cellSize + col]);
                    }
                pen += advance;
                // Further characters would start past the capped width, where nothing can be
                // copied.
                if (pen >= lineWidth)
                    break;
            }
            int x = left + Gutter;
            // Example: left 10, width 100, lineWidth 40 gives x = 68 for right and x = 40 for
            // centre (centring ignores the Gutter); any other align value keeps the left position.
            if (align == 1)
                x = left + width - Gutter - lineWidth;
            else if (align == 2)
                x = left + (width - lineWidth) / 2;
            // The box is passed as well, so the canvas can clip a line that overhangs it.
            canvas.PaintMask(mask.data(), lineWidth, lineHeight, x, y, argb, left, top, width, height);
        }
        // Also runs for empty lines, so blank lines keep their vertical space.
        y += lineHeight;
        if (end == text.size())
            break;
    }
}
} // namespace Quillbeck
