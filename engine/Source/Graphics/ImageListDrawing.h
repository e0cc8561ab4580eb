// Drawing helpers over image lists: single items, three-slice bars (a left
// cap, a tiled middle and a right cap stretched to any width, or the same
// downwards), nine-slice frames (a three-by-three grid stretched to any
// rectangle), the alpha look-ups that alpha-sensitive hit tests use, and list
// animations. `first` is the index of a slice's first item.
//
// Results as the drawing helpers': 1 for a null list, -1 when the list holds
// fewer than first + 3 (three-slice) or first + 9 (nine-slice) items, else 0
// (the results of the single item draws are not passed on). Caps and whole
// tiles are drawn with the caller's parameters; the last tile of a row is cut
// to the remaining width by a source rectangle, the last row of a nine-slice
// by replacing the clip rectangle. A middle item of width (or height) 0 is
// never tiled. Nothing throws; nothing allocates.
#pragma once

namespace Brantle::Graphics
{
class ICanvas;
class IImageList;
struct DrawParams;
struct ImageListAnimation;

// 1 for a null list, else list->Draw(i, ...).
int DrawImageListItem(const IImageList* list, int i, float x, float y, const DrawParams& params,
                      ICanvas* canvas);

// Items first (left cap), first + 1 (middle), first + 2 (right cap), drawn
// width wide from (x, y). Narrower than the two caps: no middle, and the
// right cap overlaps the left one.
int DrawHorizontalThreeSliceAt(const IImageList* list, int first, float x, float y, float width,
                               const DrawParams& params, ICanvas* canvas);
int DrawHorizontalThreeSlice(const IImageList* list, float x, float y, float width, const DrawParams& params,
                             ICanvas* canvas);
// Items first (top cap), first + 1 (middle), first + 2 (bottom cap), drawn
// height high from (x, y).
int DrawVerticalThreeSliceAt(const IImageList* list, int first, float x, float y, float height,
                             const DrawParams& params, ICanvas* canvas);
int DrawVerticalThreeSlice(const IImageList* list, float x, float y, float height, const DrawParams& params,
                           ICanvas* canvas);
// Rows first..first + 2 (top), first + 3..first + 5 (middle, tiled
// downwards), first + 6..first + 8 (bottom), each a horizontal three-slice.
int DrawNineSliceAt(const IImageList* list, int first, float x, float y, float width, float height,
                    const DrawParams& params, ICanvas* canvas);
int DrawNineSlice(const IImageList* list, float x, float y, float width, float height,
                  const DrawParams& params, ICanvas* canvas);

// The alpha byte a horizontal three-slice drawn width wide shows at (px, py),
// relative to its top-left corner; 0 outside it, for a null list or too few items.
int GetHorizontalThreeSliceAlpha(const IImageList* list, int first, int px, int py, float width);
// The same for a nine-slice; 0 also in the middle rows when their item is 0 high.
int GetNineSliceAlpha(const IImageList* list, int first, int px, int py, float width, float height);

// 1 without an animation or a list, else the item for time through DrawImageListItem.
int DrawImageListAnimation(const ImageListAnimation* animation, float time, float x, float y,
                           const DrawParams& params, ICanvas* canvas);
} // namespace Brantle::Graphics
