// The palettised blitters of Blitter.h.
#include "Base/ProfileTimer.h"
#include "Graphics/ArgbPixel.h"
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
// Rectangle edges in 64 bits: callers' positions plus sizes may not fit an int.
struct Edges
{
    std::int64_t left, top, right, bottom;

    static Edges Of(const Rect<int>& r)
    {
        return Edges{r.x, r.y, std::int64_t(r.x) + r.width, std::int64_t(r.y) + r.height};
    }
    Edges Intersect(const Edges& o) const
    {
        return Edges{std::max(left, o.left), std::max(top, o.top), std::min(right, o.right),
                     std::min(bottom, o.bottom)};
    }
    bool IsEmpty() const { return right <= left || bottom <= top; }
};

bool IsValid(const BlitTarget& target)
{
    return target.pixels && target.width > 0 && target.height > 0;
}

// Stores one palette colour at target pixel p, as the image's flags and the
// params ask.
struct PixelWriter
{
    const PalettizedImage& image;
    std::uint32_t tint;
    bool keyed;
    bool blended;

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
    // The source is limited to the image, so nothing outside it is read.
    const Edges imageEdges{0, 0, image->GetWidth(), image->GetHeight()};
    Edges source = imageEdges;
    std::int64_t originX = x;
    std::int64_t originY = y;
    if (params.flags & DrawParams::UseSourceRect)
    {
        source = Edges::Of(params.sourceRect).Intersect(imageEdges);
        originX -= params.sourceRect.x;
        originY -= params.sourceRect.y;
    }
    const Edges placed{source.left + originX, source.top + originY, source.right + originX,
                       source.bottom + originY};
    const Edges visible =
        Edges{0, 0, target.width, target.height}.Intersect(Edges::Of(params.clipRect)).Intersect(placed);
    if (visible.IsEmpty())
        return 1;

    const std::uint8_t* indices = image->GetIndices();
    for (std::int64_t py = visible.top; py < visible.bottom; ++py)
    {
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
    const Rect<int> source = (params.flags & DrawParams::UseSourceRect)
                                 ? params.sourceRect
                                 : Rect<int>(0, 0, image->GetWidth(), image->GetHeight());
    if (dest.width == source.width && dest.height == source.height)
        return BlitImage(image, dest.x, dest.y, target, params);
    const PixelWriter writer = MakeWriter(*image, params);
    if ((writer.tint >> 24) == 0 || !IsValid(target) || dest.width <= 0 || dest.height <= 0)
        return 1;

    const Edges destEdges = Edges::Of(dest);
    const Edges visible =
        Edges{0, 0, target.width, target.height}.Intersect(Edges::Of(params.clipRect)).Intersect(destEdges);
    if (visible.IsEmpty())
        return 0; // nothing covered, but the call itself was valid
    const std::uint8_t* indices = image->GetIndices();
    for (std::int64_t py = visible.top; py < visible.bottom; ++py)
    {
        const std::int64_t sy = (py - destEdges.top) * source.height / dest.height + source.y;
        if (sy < 0 || sy >= image->GetHeight())
            continue; // outside the image: nothing to draw there
        std::uint32_t* targetRow = target.pixels + py * target.width;
        for (std::int64_t px = visible.left; px < visible.right; ++px)
        {
            const std::int64_t sx = (px - destEdges.left) * source.width / dest.width + source.x;
            if (sx < 0 || sx >= image->GetWidth())
                continue;
            writer.Write(indices[sy * image->GetWidth() + sx], targetRow[px]);
        }
    }
    return 0;
}
} // namespace Brantle::Graphics
