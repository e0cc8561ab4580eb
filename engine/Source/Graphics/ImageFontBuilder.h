// Builds an ImageFont from its metrics and its strip image (one row of glyphs).
// The glyphs are repacked into a sheet whose sides are powers of two, so the
// sheet can become a texture: glyphs in file order, left to right with 2
// pixels between them, in bands of height + 2 pixels. Sizes are tried in the
// order 64 x 64, 64 x 128, 128 x 128, 128 x 256 ... (the smaller side doubles,
// the height first), skipping a size whose height cannot hold (strip width /
// sheet width) bands, up to sides of 4096.
//
// Safe on the loading thread: the repacking draws with its own image canvas
// and a copy of the default parameters, never the current render state.
#pragma once

#include "Graphics/ImageFont.h"

#include <memory>
#include <string>

namespace Brantle::Graphics
{
struct ImageFontMetrics;

class ImageFontBuilder
{
public:
    static constexpr int MinSheetSide = 64;
    static constexpr int MaxSheetSide = 4096;

    struct SheetLayout
    {
        int width = 0;
        int height = 0;
        ImageFont::Table positions{}; // new positions, row * width + x
    };

    // Where each listed glyph goes on the smallest sheet that holds them all.
    // False when no sheet up to MaxSheetSide does, or a glyph is wider than
    // every sheet tried.
    static bool LayOutSheet(const ImageFontMetrics& metrics, int stripWidth, SheetLayout& layout);

    // The font. A null strip gives a font without a sheet (it draws nothing)
    // and the file's positions. Null, with the reason in error, when a glyph
    // lies outside the strip or no sheet size fits. The strip is consumed.
    static std::unique_ptr<ImageFont> Build(const ImageFontMetrics& metrics, std::unique_ptr<Image> strip,
                                            std::string& error);
};
} // namespace Brantle::Graphics
