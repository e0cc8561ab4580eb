// A list of separate images, each owned by the list or shared with it.
#pragma once

#include "Graphics/IImageList.h"

#include <memory>
#include <vector>

namespace Brantle::Graphics
{
class Image;

class ImageList : public IImageList
{
public:
    ImageList() = default;
    // Deletes the images the list owns.
    ~ImageList() override;
    ImageList(const ImageList&) = delete;
    ImageList& operator=(const ImageList&) = delete;

    // Appends an image the list owns (a null image makes an empty entry).
    void AddImage(std::unique_ptr<Image> image);
    // Appends an image the list draws but never deletes; it must outlive the list.
    void AddSharedImage(Image* image);

    bool HasImageAt(int i) const;
    // Null when there is no such entry or it is empty.
    Image* GetImageAt(int i) const;

    int GetCount() const override { return static_cast<int>(m_images.size()); }
    int GetWidth(int i) const override;
    int GetHeight(int i) const override;
    int GetAlpha(int i, int x, int y) const override;
    std::uint32_t GetPixel(int i, int x, int y) const override;
    // Graphics::DrawImage of item i; 1 without one.
    int Draw(int i, float x, float y, const DrawParams& params, ICanvas* canvas) const override;

private:
    std::vector<Image*> m_images;
    std::vector<bool> m_owned;
};
} // namespace Brantle::Graphics
