// Rectangle arithmetic of the software blitters, in 64 bits: positions plus
// sizes from callers (clip rectangles, source rectangles) may not fit an int.
#pragma once

#include "Base/Rect.h"
#include "Graphics/Blitter.h"
#include "Graphics/DrawParams.h"

#include <algorithm>
#include <cstdint>

namespace Brantle::Graphics
{
// Edges left..right and top..bottom, right and bottom exclusive.
struct BlitBox
{
    std::int64_t left = 0;
    std::int64_t top = 0;
    std::int64_t right = 0;
    std::int64_t bottom = 0;

    static BlitBox FromRect(const Rect<int>& r)
    {
        return BlitBox{r.x, r.y, std::int64_t(r.x) + r.width, std::int64_t(r.y) + r.height};
    }
    BlitBox Intersect(const BlitBox& other) const
    {
        return BlitBox{std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
                       std::min(bottom, other.bottom)};
    }
    BlitBox Moved(std::int64_t dx, std::int64_t dy) const
    {
        return BlitBox{left + dx, top + dy, right + dx, bottom + dy};
    }
    bool IsEmpty() const { return right <= left || bottom <= top; }
    int Width() const { return static_cast<int>(right - left); }
    int Height() const { return static_cast<int>(bottom - top); }
};

inline bool IsValid(const BlitTarget& target)
{
    return target.pixels && target.width > 0 && target.height > 0;
}

// The part of the target that may be drawn: the target within the clip rectangle.
inline BlitBox ClipArea(const BlitTarget& target, const DrawParams& params)
{
    return BlitBox{0, 0, target.width, target.height}.Intersect(BlitBox::FromRect(params.clipRect));
}

// Where an unstretched blit of an image at (x, y) lands: the part of the target
// drawn and the image's origin on the target. A source rectangle is limited to
// the image, so nothing outside the image is ever read.
struct BlitPlacement
{
    BlitBox visible;
    std::int64_t originX = 0;
    std::int64_t originY = 0;
};

inline BlitPlacement PlaceBlit(int imageWidth, int imageHeight, int x, int y, const BlitTarget& target,
                               const DrawParams& params)
{
    const BlitBox imageBox{0, 0, imageWidth, imageHeight};
    BlitBox source = imageBox;
    BlitPlacement placement;
    placement.originX = x;
    placement.originY = y;
    if (params.flags & DrawParams::UseSourceRect)
    {
        source = BlitBox::FromRect(params.sourceRect).Intersect(imageBox);
        placement.originX -= params.sourceRect.x;
        placement.originY -= params.sourceRect.y;
    }
    placement.visible =
        ClipArea(target, params).Intersect(source.Moved(placement.originX, placement.originY));
    return placement;
}
} // namespace Brantle::Graphics
