#include "Floor/ConveyerEnd.h"

#include "Floor/ConveyerImages.h"
#include "Graphics/Image.h"
#include "Graphics/ImageList.h"

namespace Quillbeck
{
ConveyerEnd::ConveyerEnd(bool vertical, bool reversed) : MyMovingObject(Depth)
{
    Brantle::Graphics::ImageList* list = ConveyerImages::Find("ConveyerEnd");
    if (list && list->GetCount() == 1)
        ConveyerImages::AddTurnedCopies(list, 1, true);
    m_image = ConveyerImages::ImageAt(list, ConveyerImages::Orientation(vertical, reversed));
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
