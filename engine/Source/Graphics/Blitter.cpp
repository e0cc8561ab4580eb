#include "Graphics/Blitter.h"

#include "Base/ProfileTimer.h"
#include "Graphics/ArgbPixel.h"
#include "Graphics/BlitRows.h"
#include "Graphics/DrawParams.h"
#include "Graphics/Image.h"

#include <algorithm>
#include <cstring>

namespace Brantle::Graphics
{
namespace
{
// Rectangle arithmetic in 64 bits: positions plus sizes from callers (clip
// rectangles, source rectangles) may not fit an int.
struct Box
{
    std::int64_t left = 0;
    std::int64_t top = 0;
    std::int64_t right = 0;
    std::int64_t bottom = 0;

    static Box FromRect(const Rect<int>& r)
    {
        return Box{r.x, r.y, std::int64_t(r.x) + r.width, std::int64_t(r.y) + r.height};
    }
    Box Intersect(const Box& other) const
    {
        return Box{std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
                   std::min(bottom, other.bottom)};
    }
    Box Moved(std::int64_t dx, std::int64_t dy) const
    {
        return Box{left + dx, top + dy, right + dx, bottom + dy};
    }
    bool IsEmpty() const { return right <= left || bottom <= top; }
    int Width() const { return static_cast<int>(right - left); }
    int Height() const { return static_cast<int>(bottom - top); }
};

bool IsValid(const BlitTarget& target)
{
    return target.pixels && target.width > 0 && target.height > 0;
}

// The part of the target that may be drawn: the target within the clip rectangle.
Box ClipArea(const BlitTarget& target, const DrawParams& params)
{
    return Box{0, 0, target.width, target.height}.Intersect(Box::FromRect(params.clipRect));
}

std::size_t Offset(std::int64_t x, std::int64_t y, int width)
{
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x);
}
} // namespace

int BlitImage(const Image* image, int x, int y, const BlitTarget& target, const DrawParams& params)
{
    static ProfileTimer timer("Graphics::BlitImage");
    ProfileScope scope(&timer);

    if (!image)
        return 1;
    BlitRows::RowParams rowParams;
    rowParams.fade = ColorChannelToByte(params.imageColor.a);
    rowParams.tintRed = ColorChannelToByte(params.imageColor.r);
    rowParams.tintGreen = ColorChannelToByte(params.imageColor.g);
    rowParams.tintBlue = ColorChannelToByte(params.imageColor.b);
    if (rowParams.fade == 0 || !IsValid(target))
        return 1;

    // The part of the image drawn, in image coordinates, and where the image's
    // origin lands on the target. A source rectangle is limited to the image, so
    // nothing outside the image is ever read.
    const Box imageBox{0, 0, image->GetWidth(), image->GetHeight()};
    Box source = imageBox;
    std::int64_t originX = x;
    std::int64_t originY = y;
    if (params.flags & DrawParams::UseSourceRect)
    {
        source = Box::FromRect(params.sourceRect).Intersect(imageBox);
        originX -= params.sourceRect.x;
        originY -= params.sourceRect.y;
    }
    const Box visible = ClipArea(target, params).Intersect(source.Moved(originX, originY));
    if (visible.IsEmpty())
        return 1;

    const bool tinted = rowParams.tintRed < 255 || rowParams.tintGreen < 255 || rowParams.tintBlue < 255;
    const bool blended = image->HasAlpha() && (params.flags & DrawParams::Blend);
    int mode;
    if (tinted)
        mode = !blended ? 4 : image->HasKeyedAlpha() ? 5 : 6;
    else if (blended)
        mode = image->HasKeyedAlpha() ? 2 : 3;
    else
        mode = 1;

    const std::uint32_t* sourcePixels =
        image->GetPixels() + Offset(visible.left - originX, visible.top - originY, image->GetWidth());
    std::uint32_t* targetPixels = target.pixels + Offset(visible.left, visible.top, target.width);
    const int width = visible.Width();
    const int height = visible.Height();

    // Mode 0: an image covering a target of its own size is one block copy.
    if (mode == 1 && rowParams.fade == 255 && width == image->GetWidth() && width == target.width &&
        height == image->GetHeight() && height == target.height)
    {
        std::memcpy(targetPixels, sourcePixels,
                    sizeof(std::uint32_t) * static_cast<std::size_t>(width) * height);
        return 0;
    }

    const BlitRows::RowFunction row = BlitRows::SelectRow(mode, rowParams.fade < 255);
    for (int i = 0; i < height; ++i)
    {
        row(sourcePixels, targetPixels, width, rowParams);
        sourcePixels += image->GetWidth();
        targetPixels += target.width;
    }
    return 0;
}

int BlitStretchedImage(const Image* image, const Rect<int>& dest, const BlitTarget& target,
                       const DrawParams& params)
{
    static ProfileTimer timer("Graphics::BlitStretchedImage");
    ProfileScope scope(&timer);

    if (!image)
        return 1;
    const Rect<int> source = (params.flags & DrawParams::UseSourceRect)
                                 ? params.sourceRect
                                 : Rect<int>(0, 0, image->GetWidth(), image->GetHeight());
    if (dest.width == source.width && dest.height == source.height)
        return BlitImage(image, dest.x, dest.y, target, params);

    const std::uint32_t tint = ColorToArgb(params.imageColor);
    const Box imageBox{0, 0, image->GetWidth(), image->GetHeight()};
    if (tint == 0 || !IsValid(target) || Box::FromRect(source).Intersect(imageBox).IsEmpty())
        return 1;
    const bool blended = image->HasAlpha() && (params.flags & DrawParams::Blend);

    const Box destBox = Box::FromRect(dest);
    const Box visible = ClipArea(target, params).Intersect(destBox);
    if (visible.IsEmpty())
        return 0; // nothing covered, but the call itself was valid

    // Nearest neighbour: sx = (px - dest x) * source width / dest width + source x,
    // stepped with a remainder instead of a division per pixel. Source pixels
    // outside the image are left undrawn.
    const std::int64_t columnStep = source.width / dest.width;
    const std::int64_t columnRemainderStep = source.width % dest.width;
    const std::int64_t firstColumn = visible.left - destBox.left;
    const std::uint32_t* pixels = image->GetPixels();
    for (std::int64_t py = visible.top; py < visible.bottom; ++py)
    {
        const std::int64_t sy = (py - destBox.top) * source.height / dest.height + source.y;
        if (sy < 0 || sy >= image->GetHeight())
            continue;
        const std::uint32_t* sourceRow = pixels + Offset(0, sy, image->GetWidth());
        std::uint32_t* targetRow = target.pixels + Offset(0, py, target.width);
        std::int64_t sx = firstColumn * source.width / dest.width + source.x;
        std::int64_t remainder = firstColumn * source.width % dest.width;
        for (std::int64_t px = visible.left; px < visible.right; ++px)
        {
            if (sx >= 0 && sx < image->GetWidth())
            {
                std::uint32_t p = ModulateArgb(tint, sourceRow[sx]);
                if (blended)
                    p = BlendPixel(p, targetRow[px]);
                targetRow[px] = p;
            }
            sx += columnStep;
            remainder += columnRemainderStep;
            if (remainder >= dest.width)
            {
                remainder -= dest.width;
                ++sx;
            }
        }
    }
    return 0;
}
} // namespace Brantle::Graphics
