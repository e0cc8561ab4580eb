// One image cut into a grid of equal frames, numbered row by row from the
// top left. Frame i of a strip whose image was mirrored (SetFlipH) is counted
// from the right within its row, so that frame i shows the mirror of the
// original frame i.
#pragma once

#include "Base/Rect.h"
#include "Graphics/IImageList.h"

#include <memory>

namespace Brantle::Graphics
{
class Image;

class FilmStrip : public IImageList
{
public:
    // Owns image (which may be null: a strip whose frames have size 0 and draw
    // nothing). Columns and rows below 1 count as 1; neither exceeds the
    // image's width or height (nor 16384 without an image).
    FilmStrip(std::unique_ptr<Image> image, int cols, int rows);
    ~FilmStrip() override;
    FilmStrip(const FilmStrip&) = delete;
    FilmStrip& operator=(const FilmStrip&) = delete;

    Image* GetImage() const { return m_image.get(); }
    int GetCols() const { return m_cols; }
    int GetRows() const { return m_rows; }
    bool GetFlipH() const { return m_flipH; }
    void SetFlipH(bool flipH) { m_flipH = flipH; }

    // Frame i's rectangle in the image (no check that i is below GetCount).
    Rect<int> GetFrameRect(int i) const;

    int GetCount() const override { return m_cols * m_rows; }
    // Image width div cols and height div rows, the same for every frame; 0 without an image.
    int GetWidth(int i) const override;
    int GetHeight(int i) const override;
    // The image's pixel at the frame's origin plus (x, y); 0 outside the image.
    int GetAlpha(int i, int x, int y) const override;
    std::uint32_t GetPixel(int i, int x, int y) const override;
    // The frame's part of the image through Graphics::DrawImage (the caller's
    // source rectangle is replaced by the frame's).
    int Draw(int i, float x, float y, const DrawParams& params, ICanvas* canvas) const override;

private:
    std::unique_ptr<Image> m_image;
    int m_cols;
    int m_rows;
    bool m_flipH = false;
};
} // namespace Brantle::Graphics
