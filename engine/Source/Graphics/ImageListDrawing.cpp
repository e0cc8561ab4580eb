/*
 * Each slice helper checks the list and its item count, reads cap and middle sizes from the list,
 * draws the caps, then tiles the middle item from the near cap's edge while the remaining float
 * span stays positive and still shrinks. The nine-slice helper reuses the horizontal three-slice
 * for its top, middle and bottom rows. The alpha look-ups map a point back to the item and local
 * coordinate that the same layout would show there.
 */
#include "Graphics/ImageListDrawing.h"

#include "Graphics/DrawParams.h"
#include "Graphics/IImageList.h"
#include "Graphics/ImageListAnimation.h"

#include <climits>

namespace Brantle::Graphics
{
namespace
{
bool HasItems(const IImageList* list, int first, int count)
{
    // Widened to long long so first + count cannot overflow near INT_MAX; list must not be null,
    // which every caller checks first.
    return first >= 0 && static_cast<long long>(list->GetCount()) >= static_cast<long long>(first) + count;
}

// The integer part of value, limited to the int range (0 for NaN).
int IntegerPart(float value)
{
    // NaN is the only value unequal to itself.
    if (!(value == value))
        return 0;
    if (value >= 2147483647.0f)
        return INT_MAX;
    if (value <= -2147483648.0f)
        return INT_MIN;
    return static_cast<int>(value);
}

// A remainder that no longer shrinks (an infinite or enormous size) ends the tiling.
bool Shrinks(float remaining, float step)
{
    // For 1e30 minus a 16-wide tile the float result equals the input, so the loop would never end
    // without this test; infinity behaves the same way.
    return remaining - step < remaining;
}
} // namespace

int DrawImageListItem(const IImageList* list, int i, float x, float y, const DrawParams& params,
                      ICanvas* canvas)
{
    if (!list)
        return 1;
    return list->Draw(i, x, y, params, canvas);
}

int DrawHorizontalThreeSliceAt(const IImageList* list, int first, float x, float y, float width,
                               const DrawParams& params, ICanvas* canvas)
{
    if (!list)
        return 1;
    if (!HasItems(list, first, 3))
        return -1;
    const int left = list->GetWidth(first);
    const int right = list->GetWidth(first + 2);
    const int middle = list->GetWidth(first + 1);
    const int middleHeight = list->GetHeight(first + 1);

    list->Draw(first, x, y, params, canvas);
    // Anchored to the far edge, so its right side lands on x + width.
    list->Draw(first + 2, x + width - static_cast<float>(right), y, params, canvas);
    if (middle <= 0)
        return 0;
    float tile = x + static_cast<float>(left);
    float remaining = width - static_cast<float>(left) - static_cast<float>(right);
    // Example: width 100, caps of 10 and 10, middle 30 leaves 80: whole tiles at x + 10 and x +
    // 40, then one at x + 70 cut to 20 columns.
    while (remaining > 0.0f && Shrinks(remaining, static_cast<float>(middle)))
    {
        if (remaining >= static_cast<float>(middle))
            list->Draw(first + 1, tile, y, params, canvas);
        else
        {
            DrawParams cut;
            // The source rectangle keeps the middle item's full height and truncates the remaining
            // width, so 20.6 columns draws 20.
            DrawParams::Copy(cut, params)
                .SetSourceRect(Rect<int>(0, 0, static_cast<int>(remaining), middleHeight));
            list->Draw(first + 1, tile, y, cut, canvas);
        }
        tile += static_cast<float>(middle);
        remaining -= static_cast<float>(middle);
    }
    return 0;
}

int DrawHorizontalThreeSlice(const IImageList* list, float x, float y, float width, const DrawParams& params,
                             ICanvas* canvas)
{
    return DrawHorizontalThreeSliceAt(list, 0, x, y, width, params, canvas);
}

int DrawVerticalThreeSliceAt(const IImageList* list, int first, float x, float y, float height,
                             const DrawParams& params, ICanvas* canvas)
{
    if (!list)
        return 1;
    if (!HasItems(list, first, 3))
        return -1;
    // Mirrors the horizontal helper with heights and widths swapped.
    const int top = list->GetHeight(first);
    const int bottom = list->GetHeight(first + 2);
    const int middle = list->GetHeight(first + 1);
    const int middleWidth = list->GetWidth(first + 1);

    list->Draw(first, x, y, params, canvas);
    list->Draw(first + 2, x, y + height - static_cast<float>(bottom), params, canvas);
    if (middle <= 0)
        return 0;
    float tile = y + static_cast<float>(top);
    float remaining = height - static_cast<float>(top) - static_cast<float>(bottom);
    while (remaining > 0.0f && Shrinks(remaining, static_cast<float>(middle)))
    {
        if (remaining >= static_cast<float>(middle))
            list->Draw(first + 1, x, tile, params, canvas);
        else
        {
            DrawParams cut;
            DrawParams::Copy(cut, params)
                .SetSourceRect(Rect<int>(0, 0, middleWidth, static_cast<int>(remaining)));
            list->Draw(first + 1, x, tile, cut, canvas);
        }
        tile += static_cast<float>(middle);
        remaining -= static_cast<float>(middle);
    }
    return 0;
}

int DrawVerticalThreeSlice(const IImageList* list, float x, float y, float height, const DrawParams& params,
                           ICanvas* canvas)
{
    return DrawVerticalThreeSliceAt(list, 0, x, y, height, params, canvas);
}

int DrawNineSliceAt(const IImageList* list, int first, float x, float y, float width, float height,
                    const DrawParams& params, ICanvas* canvas)
{
    if (!list)
        return 1;
    if (!HasItems(list, first, 9))
        return -1;
    // Band heights come from the first item of each row: the top-left, middle-left and bottom-left
    // items.
    const int top = list->GetHeight(first);
    const int bottom = list->GetHeight(first + 6);
    const int middle = list->GetHeight(first + 3);

    // The top and bottom rows are drawn whole; only the middle band is tiled.
    DrawHorizontalThreeSliceAt(list, first, x, y, width, params, canvas);
    DrawHorizontalThreeSliceAt(list, first + 6, x, y + height - static_cast<float>(bottom), width, params,
                               canvas);
    if (middle <= 0)
        return 0;
    float row = y + static_cast<float>(top);
    float remaining = height - static_cast<float>(top) - static_cast<float>(bottom);
    // Example: height 100, top and bottom 20, middle 25: rows at y + 20 and y + 45, then one at y
    // + 70 clipped to 10 rows.
    while (remaining > 0.0f && Shrinks(remaining, static_cast<float>(middle)))
    {
        if (remaining >= static_cast<float>(middle))
            DrawHorizontalThreeSliceAt(list, first + 3, x, row, width, params, canvas);
        else
        {
            // The last row is cut by its own clip rectangle in place of the caller's.
            DrawParams cut;
            DrawParams::Copy(cut, params)
                .SetClipRect(IntegerPart(x), IntegerPart(row), IntegerPart(width), IntegerPart(remaining));
            DrawHorizontalThreeSliceAt(list, first + 3, x, row, width, cut, canvas);
        }
        row += static_cast<float>(middle);
        remaining -= static_cast<float>(middle);
    }
    return 0;
}

int DrawNineSlice(const IImageList* list, float x, float y, float width, float height,
                  const DrawParams& params, ICanvas* canvas)
{
    return DrawNineSliceAt(list, 0, x, y, width, height, params, canvas);
}

int GetHorizontalThreeSliceAlpha(const IImageList* list, int first, int px, int py, float width)
{
    // py is tested against the left cap's height, which stands for the whole row.
    if (!list || !HasItems(list, first, 3) || px < 0 || static_cast<float>(px) >= width || py < 0 ||
        py >= list->GetHeight(first))
        return 0;
    const int left = list->GetWidth(first);
    if (px < left)
        return list->GetAlpha(first, px, py);
    const int right = list->GetWidth(first + 2);
    // Right-cap columns are counted back from the truncated width: width 100, right cap 10, px 95
    // gives column 5.
    if (static_cast<float>(px) >= width - static_cast<float>(right))
        return list->GetAlpha(first + 2, px + right - IntegerPart(width), py);
    const int middle = list->GetWidth(first + 1);
    if (middle <= 0)
        return 0;
    // Middle columns repeat every middle width, starting at the left cap's edge.
    return list->GetAlpha(first + 1, (px - left) % middle, py);
}

int GetNineSliceAlpha(const IImageList* list, int first, int px, int py, float width, float height)
{
    if (!list || !HasItems(list, first, 9) || px < 0 || static_cast<float>(px) >= width || py < 0 ||
        static_cast<float>(py) >= height)
        return 0;
    int row = first;
    int rowY = py;
    // Band heights here are read from the center-column items first + 1, first + 4 and first + 7.
    const int top = list->GetHeight(first + 1);
    if (py >= top)
    {
        const int bottom = list->GetHeight(first + 7);
        if (static_cast<float>(py) >= height - static_cast<float>(bottom))
        {
            row = first + 6;
            // Bottom rows are counted back from the truncated height: height 100, bottom 20, py 90
            // gives row 10.
            rowY = py + bottom - IntegerPart(height);
        }
        else
        {
            const int middle = list->GetHeight(first + 4);
            if (middle <= 0)
                return 0;
            row = first + 3;
            // Middle rows repeat every middle height below the top band.
            rowY = (py - top) % middle;
        }
    }
    // Whichever row was chosen, the column is resolved by the three-slice look-up with the
    // translated y.
    return GetHorizontalThreeSliceAlpha(list, row, px, rowY, width);
}

int DrawImageListAnimation(const ImageListAnimation* animation, float time, float x, float y,
                           const DrawParams& params, ICanvas* canvas)
{
    if (!animation || !animation->list)
        return 1;
    // GetFrame turns the time into an item index of animation->list, which is then drawn like any
    // single item.
    return DrawImageListItem(animation->list, animation->GetFrame(time), x, y, params, canvas);
}
} // namespace Brantle::Graphics
