/*
 * Builds a request bubble: the request picture is named from the asked colour, shape, or both, and
 * that name is looked up together with the bubble picture. Draw paints the bubble, then the
 * request picture centred at a fixed offset.
 */
#include "Floor/CustomerRequestBubble.h"

#include "Foundation/GameDefinitions.h"
#include "Graphics/Image.h"
#include "Resources/ResourcePtr.h"

#include <algorithm>

namespace Quillbeck
{
CustomerRequestBubble::CustomerRequestBubble(int kind, int color, int shape)
    : MyMovingObject(Depth), m_kind(kind), m_color(color), m_shape(shape)
{
    // A kind other than 1 or 2 falls to the last branch, which names both, for example "<colour>
    // <shape>Request".
    if (kind == 1)
        m_imageBase = ShapeColorNames[color];
    else if (kind == 2)
        m_imageBase = ShapeTypeNames[shape];
    else
        m_imageBase = std::string(ShapeColorNames[color]) + " " + ShapeTypeNames[shape];
    m_requestImage = Brantle::ResourcePtr<Brantle::Graphics::Image>(m_imageBase + "Request").Get();
    m_bubbleImage = Brantle::ResourcePtr<Brantle::Graphics::Image>("RequestBubble").Get();

    int width = 0;
    int height = 0;
    // A picture that fails to load is skipped, so the bounds come from whichever pictures exist
    // and are 0 by 0 if neither does.
    for (const Brantle::Graphics::Image* image : {m_requestImage, m_bubbleImage})
        if (image)
        {
            width = std::max(width, image->GetWidth());
            height = std::max(height, image->GetHeight());
        }
    SetWidth(static_cast<float>(width));
    SetHeight(static_cast<float>(height));
}

Brantle::InternedName CustomerRequestBubble::GetTypeName() const
{
    static const Brantle::InternedName name("CustomerRequestBubble");
    return name;
}

void CustomerRequestBubble::Draw()
{
    if (!IsVisible())
        return;
    DrawImage(m_bubbleImage);
    // The request picture is always centred on its point. The object's own alignment is saved and
    // restored around that draw, so the bubble picture and later draws keep it.
    const int hAlign = m_hAlign;
    const int vAlign = m_vAlign;
    m_hAlign = AlignCentre;
    m_vAlign = AlignCentre;
    DrawImageAt(m_requestImage, GetLocation() + Brantle::Vector2<float>(PictureX, PictureY));
    m_hAlign = hAlign;
    m_vAlign = vAlign;
}
} // namespace Quillbeck
