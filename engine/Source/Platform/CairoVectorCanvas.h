// The vector canvas on cairo: an image surface of 32-bit pixels and a cairo
// context drawing on it. Nothing of cairo shows outside this file's .cpp.
#pragma once

#include "Platform/IVectorCanvas.h"

#include <memory>

namespace Brantle::Platform
{
class CairoVectorCanvas : public Graphics::IVectorCanvas
{
public:
    // A width x height frame, opaque black. Throws engine_error when the size
    // is outside the image limits or cairo cannot make the surface.
    CairoVectorCanvas(int width, int height);
    ~CairoVectorCanvas() override;
    CairoVectorCanvas(const CairoVectorCanvas&) = delete;
    CairoVectorCanvas& operator=(const CairoVectorCanvas&) = delete;

    int GetWidth() const override { return m_width; }
    int GetHeight() const override { return m_height; }
    void Clear(std::uint32_t rgb) override;
    int AddPicture(const std::uint32_t* pixels, int width, int height) override;
    void SetTransform(const Graphics::VectorTransform& transform) override;
    void NewPath() override;
    void MoveTo(double x, double y) override;
    void LineTo(double x, double y) override;
    void QuadTo(double cx, double cy, double x, double y) override;
    void ClosePath() override;
    void FillColor(std::uint32_t argb) override;
    void FillLinearGradient(const std::vector<Graphics::VectorGradientStop>& stops, double x0, double y0,
                            double x1, double y1, const Graphics::VectorTransform& gradientToPath,
                            Graphics::VectorExtend extend) override;
    void FillRadialGradient(const std::vector<Graphics::VectorGradientStop>& stops, double radius,
                            double focal, const Graphics::VectorTransform& gradientToPath,
                            Graphics::VectorExtend extend) override;
    void FillPicture(int picture, const Graphics::VectorTransform& pictureToPath, bool repeat, bool smooth,
                     double alpha) override;
    void Stroke(double width, std::uint32_t argb) override;
    void PaintMask(const std::uint8_t* coverage, int width, int height, int x, int y, std::uint32_t argb,
                   int clipX, int clipY, int clipWidth, int clipHeight) override;
    void CopyPixels(std::uint32_t* out) const override;

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
    int m_width;
    int m_height;
};
} // namespace Brantle::Platform
