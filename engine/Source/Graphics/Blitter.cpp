/*
 * Draws an image onto a 32-bit ARGB target, either unstretched or stretched. BlitImage turns the
 * image colour into byte tint and fade values, places the image with PlaceBlit and picks a mode.
 * It then copies the visible block with one memcpy or runs a SelectRow loop over each row.
 * BlitStretchedImage hands equal sizes to BlitImage and otherwise samples by nearest neighbour
 * with ModulateArgb and BlendPixel. Both return 1 when nothing can be drawn and 0 otherwise.
 */
#include "Graphics/Blitter.h"

#include "Base/ProfileTimer.h"
#include "Graphics/ArgbPixel.h"
#include "Graphics/BlitBox.h"
#include "Graphics/BlitRows.h"
#include "Graphics/DrawParams.h"
#include "Graphics/Image.h"

#include <algorithm>
#include <cstring>

namespace Brantle::Graphics
{
namespace
{
// Index of (x, y) in a buffer whose rows are width pixels long; callers pass coordinates already
// inside that buffer.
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

    // visible is in target coordinates, and subtracting the origin gives image coordinates. For
    // example, x = -3 without a source rectangle gives originX -3 and visible.left 0, so reading
    // starts at image column 3.
    const auto [visible, originX, originY] =
        PlaceBlit(image->GetWidth(), image->GetHeight(), x, y, target, params);
    if (visible.IsEmpty())
        return 1;

    const bool tinted = rowParams.tintRed < 255 || rowParams.tintGreen < 255 || rowParams.tintBlue < 255;
    const bool blended = image->HasAlpha() && (params.flags & DrawParams::Blend);
    int mode;
    // Tinted images take mode 4 when not blended, 5 when keyed and 6 when blended. Untinted images
    // take 2 when keyed, 3 when blended and 1 otherwise.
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
        // Rows are contiguous in both buffers only when the image width and the target width both
        // equal the visible width.
        std::memcpy(targetPixels, sourcePixels,
                    sizeof(std::uint32_t) * static_cast<std::size_t>(width) * height);
        return 0;
    }

    const BlitRows::RowFunction row = BlitRows::SelectRow(mode, rowParams.fade < 255);
    for (int i = 0; i < height; ++i)
    {
        row(sourcePixels, targetPixels, width, rowParams);
        // Advance by the full row lengths, not by the visible width.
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

    // The tint is 0 only when every channel's byte is 0, which draws nothing.
    const std::uint32_t tint = ColorToArgb(params.imageColor);
    const BlitBox imageBox{0, 0, image->GetWidth(), image->GetHeight()};
    if (tint == 0 || !IsValid(target) || BlitBox::FromRect(source).Intersect(imageBox).IsEmpty())
        return 1;
    const bool blended = image->HasAlpha() && (params.flags & DrawParams::Blend);

    const BlitBox destBox = BlitBox::FromRect(dest);
    const BlitBox visible = ClipArea(target, params).Intersect(destBox);
    if (visible.IsEmpty())
        return 0; // nothing covered, but the call itself was valid

    // Nearest neighbour: sx = (px - dest x) * source width / dest width + source x,
    // stepped with a remainder instead of a division per pixel. Source pixels
    // outside the image are left undrawn.
    const std::int64_t columnStep = source.width / dest.width;
    // Example: source width 3 and dest width 5 give a step of 0 and a remainder step of 3. From
    // column 0, sx then runs 0, 0, 1, 1, 2, the same as px * 3 / 5.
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
        // Starting from the first visible column gives a left-clipped row the same mapping as an
        // unclipped one.
        std::int64_t sx = firstColumn * source.width / dest.width + source.x;
        std::int64_t remainder = firstColumn * source.width % dest.width;
        for (std::int64_t px = visible.left; px < visible.right; ++px)
        {
            // Columns outside the image are skipped but still stepped, so the columns after them
            // keep their mapping.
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
