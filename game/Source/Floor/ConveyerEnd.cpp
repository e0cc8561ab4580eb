/*
 * Picks the end-rim picture for the belt's orientation through ConveyerImages, takes that image's
 * size as its bounds and draws it while visible.
 */
#include "Floor/ConveyerEnd.h"

#include "Floor/ConveyerImages.h"
#include "Graphics/Image.h"

namespace Quillbeck
{
ConveyerEnd::ConveyerEnd(bool vertical, bool reversed) : MyMovingObject(Depth)
{
    m_image = ConveyerImages::OrientedImage("ConveyerEnd", vertical, reversed);
    if (m_image)
    {
        SetWidth(static_cast<float>(m_image->GetWidth()));
        SetHeight(static_cast<float>(m_image->GetHeight()));
    }
}

void ConveyerEnd::Draw()
{
    if (IsVisible())
        DrawImage(m_image);
}
} // namespace Quillbeck
