/*
 * Each entry is an image pointer plus an ownership flag, held in two parallel vectors that
 * AddImage and AddSharedImage grow together. Every accessor goes through GetImageAt, so an
 * out-of-range index or an empty entry reads as size 0, alpha 0 and pixel 0, and draws as 1.
 */
#include "Graphics/ImageList.h"

#include "Graphics/DrawingHelpers.h"
#include "Graphics/Image.h"

namespace Brantle::Graphics
{
ImageList::~ImageList()
{
    // Only entries flagged as owned are deleted; shared images are left to whoever holds them.
    for (std::size_t i = 0; i < m_images.size(); ++i)
        if (m_owned[i])
            delete m_images[i];
}

void ImageList::AddImage(std::unique_ptr<Image> image)
{
    // Reserving both vectors before release means neither push_back can throw, so the image is
    // never left without an owner and the two vectors keep equal lengths.
    m_images.reserve(m_images.size() + 1);
    m_owned.reserve(m_owned.size() + 1);
    m_images.push_back(image.release());
    m_owned.push_back(true);
}

void ImageList::AddSharedImage(Image* image)
{
    m_images.push_back(image);
    m_owned.push_back(false);
}

bool ImageList::HasImageAt(int i) const
{
    return i >= 0 && i < GetCount() && m_images[static_cast<std::size_t>(i)] != nullptr;
}

Image* ImageList::GetImageAt(int i) const
{
    return HasImageAt(i) ? m_images[static_cast<std::size_t>(i)] : nullptr;
}

int ImageList::GetWidth(int i) const
{
    const Image* image = GetImageAt(i);
    return image ? image->GetWidth() : 0;
}

int ImageList::GetHeight(int i) const
{
    const Image* image = GetImageAt(i);
    return image ? image->GetHeight() : 0;
}

int ImageList::GetAlpha(int i, int x, int y) const
{
    const Image* image = GetImageAt(i);
    return image ? static_cast<int>(image->GetAlpha(x, y)) : 0;
}

std::uint32_t ImageList::GetPixel(int i, int x, int y) const
{
    const Image* image = GetImageAt(i);
    return image ? image->GetPixel(x, y) : 0;
}

int ImageList::Draw(int i, float x, float y, const DrawParams& params, ICanvas* canvas) const
{
    Image* image = GetImageAt(i);
    if (!image)
        return 1;
    return DrawImage(image, x, y, params, canvas);
}
} // namespace Brantle::Graphics
