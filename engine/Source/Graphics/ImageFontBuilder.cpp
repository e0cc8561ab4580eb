/*
 * Repacks an image font's glyphs from a one-row strip into a power-of-two sheet. LayOutSheet tries
 * growing sizes, using TryLayout to place glyphs left to right in bands and keeping the first size
 * that fits. Build first copies the widths, positions and kerning out of the metrics. With a
 * strip, it checks the glyphs lie inside it, lays out the sheet, and copies each glyph through an
 * image canvas to its new place. The font then gets the new positions and a top of 0.
 */
#include "Graphics/ImageFontBuilder.h"

#include "Graphics/DrawParams.h"
#include "Graphics/Image.h"
#include "Graphics/ImageCanvas.h"
#include "Graphics/ImageFontMetrics.h"
#include "Graphics/RenderState.h"

#include <cstdint>

namespace Brantle::Graphics
{
namespace
{
// Pixels between glyphs, across and down.
constexpr int GlyphGap = 2;

// Places the glyphs on a width x height sheet; false when they do not fit.
bool TryLayout(const ImageFontMetrics& metrics, int width, int height, ImageFont::Table& positions)
{
    // Characters without a record keep position 0.
    positions.fill(0);
    const int pitch = metrics.height + GlyphGap;
    int x = 0;
    int row = 0;
    for (const ImageFontMetrics::Record& record : metrics.records)
    {
        // A glyph wider than the sheet would be cut off.
        if (record.width > width)
            return false;
        // Wraps when the glyph would reach the right edge: on a 64-wide sheet, a 14-wide glyph at
        // x = 50 gives 64 and moves to the next band.
        if (x + record.width >= width)
        {
            ++row;
            x = 0;
        }
        // Packed as row * width + x, the form ImageFont::GetGlyph decodes with a band pitch of
        // height + 2.
        positions[record.character] = row * width + x;
        x += record.width + GlyphGap;
    }
    // Counted in 64 bits; all row + 1 bands of the pitch must fit the height.
    return static_cast<std::int64_t>(row + 1) * pitch <= height;
}
} // namespace

bool ImageFontBuilder::LayOutSheet(const ImageFontMetrics& metrics, int stripWidth, SheetLayout& layout)
{
    int width = MinSheetSide;
    int height = MinSheetSide;
    while (width <= MaxSheetSide && height <= MaxSheetSide)
    {
        // A quick lower bound on the bands needed.
        const std::int64_t bound = static_cast<std::int64_t>(stripWidth / width) * metrics.height;
        if (height >= bound && TryLayout(metrics, width, height, layout.positions))
        {
            layout.width = width;
            layout.height = height;
            return true;
        }
        // Doubles the smaller side, the height when equal: 64 x 64, 64 x 128, 128 x 128, 128 x
        // 256.
        if (height <= width)
            height *= 2;
        else
            width *= 2;
    }
    // Reached once a side passes MaxSheetSide.
    return false;
}

std::unique_ptr<ImageFont> ImageFontBuilder::Build(const ImageFontMetrics& metrics,
                                                   std::unique_ptr<Image> strip, std::string& error)
{
    // A character listed twice keeps its last record's width and position.
    ImageFont::Table widths{};
    ImageFont::Table positions{};
    for (const ImageFontMetrics::Record& record : metrics.records)
    {
        widths[record.character] = record.width;
        positions[record.character] = record.position;
    }
    std::vector<std::int8_t> kerning;
    // The metrics list kerning in record order; it is spread here into the 256 x 256 table indexed
    // by character codes, with unlisted pairs at 0.
    if (metrics.mode == 2)
    {
        kerning.assign(static_cast<std::size_t>(ImageFont::CharacterCount) * ImageFont::CharacterCount, 0);
        const std::size_t count = metrics.records.size();
        for (std::size_t first = 0; first < count; ++first)
            for (std::size_t second = 0; second < count; ++second)
                kerning[metrics.records[first].character * ImageFont::CharacterCount +
                        metrics.records[second].character] = metrics.kerning[first * count + second];
    }
    // Mode 0 is fixed-width; modes 1 and 2 are proportional.
    const bool proportional = metrics.mode > 0;

    // Without a strip the font keeps the file's positions and top, so it can measure but not draw.
    if (!strip)
        return std::make_unique<ImageFont>(metrics.top, metrics.height, metrics.spacing, proportional,
                                           metrics.spaceWidth, std::move(kerning), widths, positions,
                                           nullptr);

    if (!metrics.CheckStrip(strip->GetWidth(), strip->GetHeight(), error))
        return nullptr;
    SheetLayout layout;
    if (!LayOutSheet(metrics, strip->GetWidth(), layout))
    {
        error = "the glyphs do not fit on a sheet of " + std::to_string(MaxSheetSide) + " x " +
                std::to_string(MaxSheetSide) + " pixels";
        return nullptr;
    }

    auto sheet = std::make_unique<Image>("Wrapped Font", layout.width, layout.height);
    {
        cImageCanvas canvas(sheet.get());
        DrawParams params = GetDefaultDrawParams();
        params.flags &= ~DrawParams::Blend; // copy the strip's pixels, alpha included
        const int pitch = metrics.height + GlyphGap;
        for (const ImageFontMetrics::Record& record : metrics.records)
        {
            const int position = layout.positions[record.character];
            // Picks the glyph's cell in the strip: its x position, the shared top row and the
            // glyph's width and height.
            params.SetSourceRect(Rect<int>(record.position, metrics.top, record.width, metrics.height));
            // The destination is decoded from the packed layout position, one band per pitch.
            canvas.DrawImage(strip.get(), static_cast<float>(position % layout.width),
                             static_cast<float>(position / layout.width * pitch), params);
        }
    }
    // The bands of the new sheet start at multiples of the pitch: top is 0.
    return std::make_unique<ImageFont>(0, metrics.height, metrics.spacing, proportional, metrics.spaceWidth,
                                       std::move(kerning), widths, layout.positions, std::move(sheet));
}
} // namespace Brantle::Graphics
