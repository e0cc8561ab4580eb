// An indexed collection of pictures: the states of a button, the caps and
// middle of a bar, the frames of an animation. ImageList holds separate
// images, FilmStrip cuts one image into a grid of equal frames.
//
// Items are numbered from 0 to GetCount() - 1. Queries of an index without an
// item answer 0; Draw answers the drawing helpers' result codes (1: nothing to
// draw). Nothing throws.
#pragma once

#include <cstdint>

namespace Brantle::Graphics
{
class ICanvas;
struct DrawParams;

class IImageList
{
public:
    virtual ~IImageList() = default;

    virtual int GetCount() const = 0;
    virtual int GetWidth(int i) const = 0;
    virtual int GetHeight(int i) const = 0;
    // The alpha byte of item i's pixel (x, y).
    virtual int GetAlpha(int i, int x, int y) const = 0;
    virtual std::uint32_t GetPixel(int i, int x, int y) const = 0;
    // Draws item i with its top-left corner at (x, y), aligned by params.
    virtual int Draw(int i, float x, float y, const DrawParams& params, ICanvas* canvas) const = 0;

protected:
    IImageList() = default;
    IImageList(const IImageList&) = default;
    IImageList& operator=(const IImageList&) = default;
};
} // namespace Brantle::Graphics
