// The palettised blitters of Blitter.h.
#include "Base/ProfileTimer.h"
#include "Graphics/ArgbPixel.h"
#include "Graphics/BlitBox.h"
#include "Graphics/Blitter.h"
#include "Graphics/DrawParams.h"
#include "Graphics/Palette.h"
#include "Graphics/PalettizedImage.h"

#include <algorithm>
#include <cstdint>

namespace Brantle::Graphics
{
namespace
{
// Stores one palette colour at target pixel p, as the image's flags and the
// params ask.
struct PixelWriter
{
    // The image is held by reference, so a writer must not outlive the image given to MakeWriter.
    const PalettizedImage& image;
    std::uint32_t tint;
    bool keyed;
    bool blended;

    // Index 0 is skipped only for keyed images; any other index is looked up in the palette,
    // modulated by the tint and, when blending, combined with the pixel already in the target
    // before p is overwritten.
    void Write(std::uint8_t index, std::uint32_t& p) const
    {
        if (keyed && index == 0)
            return;
        std::uint32_t colour = ModulateArgb(tint, image.GetPalette()->GetEntry(index));
        if (blended)
            colour = BlendPixel(colour, p);
        p = colour;
    }
};

PixelWriter MakeWriter(const PalettizedImage& image, const DrawParams& params)
{
    // Keying follows the image alone, but blending needs both the image's FlagBlend and the Blend
    // flag of the params; either one alone draws opaque.
    return PixelWriter{image, ColorToArgb(params.imageColor), image.HasFlag(PalettizedImage::FlagKeyed),
                       image.HasFlag(PalettizedImage::FlagBlend) && (params.flags & DrawParams::Blend) != 0};
}
} // namespace

int BlitImage(const PalettizedImage* image, int x, int y, const BlitTarget& target, const DrawParams& params)
{
    static ProfileTimer timer("Graphics::BlitImage [Palettized]");
    ProfileScope scope(&timer);

    if (!image || !image->GetPalette() || !IsValid(target))
        return 1;
    // A fully transparent image colour draws nothing, as for true-colour images.
    const PixelWriter writer = MakeWriter(*image, params);
    if ((writer.tint >> 24) == 0)
        return 1;
    // PlaceBlit yields the clipped target box and the target position of the image's top-left
    // pixel, so target (px, py) reads image pixel (px - originX, py - originY); with originX 10
    // and visible.left 12, each row starts at image column 2.
    const auto [visible, originX, originY] =
        PlaceBlit(image->GetWidth(), image->GetHeight(), x, y, target, params);
    if (visible.IsEmpty())
        return 1;

    const std::uint8_t* indices = image->GetIndices();
    for (std::int64_t py = visible.top; py < visible.bottom; ++py)
    {
        // Offsets are computed in 64 bits, so the row times the image width cannot overflow an
        // int.
        const std::uint8_t* row = indices + (py - originY) * image->GetWidth();
        std::uint32_t* targetRow = target.pixels + py * target.width;
        for (std::int64_t px = visible.left; px < visible.right; ++px)
            writer.Write(row[px - originX], targetRow[px]);
    }
    return 0;
}

int BlitStretchedImage(const PalettizedImage* image, const Rect<int>& dest, const BlitTarget& target,
                       const DrawParams& params)
{
    static ProfileTimer timer("Graphics::BlitStretchedImage [Palettized]");
    ProfileScope scope(&timer);

    if (!image || !image->GetPalette())
        return 1;
    // Without UseSourceRect the whole image is the source, so a dest of the image's own size takes
    // the unscaled path.
    const Rect<int> source = (params.flags & DrawParams::UseSourceRect)
                                 ? params.sourceRect
                                 : Rect<int>(0, 0, image->GetWidth(), image->GetHeight());
    // Equal sizes hand off to BlitImage, which reports 1 when nothing is visible, whereas the
    // scaled path below returns 0 then.
    if (dest.width == source.width && dest.height == source.height)
        return BlitImage(image, dest.x, dest.y, target, params);
    const PixelWriter writer = MakeWriter(*image, params);
    if ((writer.tint >> 24) == 0 || !IsValid(target))
        return 1;

    const BlitBox destBox = BlitBox::FromRect(dest);
    const BlitBox visible = ClipArea(target, params).Intersect(destBox);
    if (visible.IsEmpty()) // also an empty dest, so the divisions below see positive sizes
        return 0;          // nothing covered, but the call itself was valid
    const std::uint8_t* indices = image->GetIndices();
    for (std::int64_t py = visible.top; py < visible.bottom; ++py)
    {
        // Nearest-neighbour sampling with truncating division: a source 4 high drawn 8 high maps
        // dest rows 4 and 5 both to source row 2 (4*4/8 and 5*4/8).
        const std::int64_t sy = (py - destBox.top) * source.height / dest.height + source.y;
        if (sy < 0 || sy >= image->GetHeight())
            continue; // outside the image: nothing to draw there
        std::uint32_t* targetRow = target.pixels + py * target.width;
        for (std::int64_t px = visible.left; px < visible.right; ++px)
        {
            const std::int64_t sx = (px - destBox.left) * source.width / dest.width + source.x;
            // The same bound check per column keeps reads inside the index array when the source
            // rect hangs over the image's edge, leaving those target pixels unchanged.
            if (sx < 0 || sx >= image->GetWidth())
                continue;
            writer.Write(indices[sy * image->GetWidth() + sx], targetRow[px]);
        }
    }
    return 0;
}
} // namespace Brantle::Graphics
