// A software canvas for vector drawing into a 32-bit frame: paths of lines
// and quadratic curves filled (even-odd) with a colour, a gradient or a
// picture, or stroked; plus coverage masks for text. The movie player draws
// its frames on it; the platform layer backs it.
//
// Colours are 0xAARRGGBB with straight alpha. Path coordinates go through
// the current transform to pixels. Fills and strokes use the current path and
// keep it; NewPath starts another.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace Brantle::Graphics
{
// x' = xx x + xy y + x0, y' = yx x + yy y + y0.
struct VectorTransform
{
    double xx = 1.0;
    double yx = 0.0;
    double xy = 0.0;
    double yy = 1.0;
    double x0 = 0.0;
    double y0 = 0.0;
};

struct VectorGradientStop
{
    double offset = 0.0; // 0..1
    std::uint32_t color = 0;
};

enum class VectorExtend
{
    Pad,
    Reflect,
    Repeat,
};

class IVectorCanvas
{
public:
    virtual ~IVectorCanvas() = default;

    virtual int GetWidth() const = 0;
    virtual int GetHeight() const = 0;
    // Fills the whole frame with an opaque colour (0xRRGGBB).
    virtual void Clear(std::uint32_t rgb) = 0;

    // Pictures the fills use: premultiplied 0xAARRGGBB pixels, copied.
    // Answers the picture's number (from 0), or -1 when it cannot be made.
    virtual int AddPicture(const std::uint32_t* pixels, int width, int height) = 0;

    virtual void SetTransform(const VectorTransform& transform) = 0;
    virtual void NewPath() = 0;
    virtual void MoveTo(double x, double y) = 0;
    virtual void LineTo(double x, double y) = 0;
    virtual void QuadTo(double cx, double cy, double x, double y) = 0;
    virtual void ClosePath() = 0;

    virtual void FillColor(std::uint32_t argb) = 0;
    // A linear gradient from (x0, y0) to (x1, y1) in gradient space, which
    // gradientToPath maps into path coordinates.
    virtual void FillLinearGradient(const std::vector<VectorGradientStop>& stops, double x0, double y0,
                                    double x1, double y1, const VectorTransform& gradientToPath,
                                    VectorExtend extend) = 0;
    // A radial gradient around (0, 0) of the given radius in gradient space;
    // the focal point lies at focal * radius on the x axis.
    virtual void FillRadialGradient(const std::vector<VectorGradientStop>& stops, double radius, double focal,
                                    const VectorTransform& gradientToPath, VectorExtend extend) = 0;
    // A picture whose pixels pictureToPath maps into path coordinates,
    // repeated or with its edge pixels extended, smoothed or not, at the
    // given opacity (0..1).
    virtual void FillPicture(int picture, const VectorTransform& pictureToPath, bool repeat, bool smooth,
                             double alpha) = 0;
    // A stroke of width path units (never thinner than a pixel), round ends
    // and joins.
    virtual void Stroke(double width, std::uint32_t argb) = 0;

    // Paints argb through a coverage mask (width x height bytes, 0..255) at
    // pixel (x, y), clipped to the pixel rectangle clip; no transform.
    virtual void PaintMask(const std::uint8_t* coverage, int width, int height, int x, int y,
                           std::uint32_t argb, int clipX, int clipY, int clipWidth, int clipHeight) = 0;

    // The frame: width * height premultiplied 0xAARRGGBB pixels, rows top
    // first without padding (opaque after Clear).
    virtual void CopyPixels(std::uint32_t* out) const = 0;
};
} // namespace Brantle::Graphics

namespace Brantle::Platform
{
// A width x height canvas of the platform's vector backend, opaque black.
// Throws engine_error when the size is outside the image limits or the backend
// cannot make it.
std::unique_ptr<Graphics::IVectorCanvas> CreateVectorCanvas(int width, int height);
} // namespace Brantle::Platform
