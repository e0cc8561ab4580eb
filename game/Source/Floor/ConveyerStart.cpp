/*
 * Picks the stopper-holding cover when the belt is upgradable, else the normal cover, in the
 * belt's orientation through ConveyerImages. Sizes itself to that image and draws it while
 * visible.
 */
#include "Floor/ConveyerStart.h"

#include "Floor/ConveyerImages.h"
#include "Graphics/Image.h"

namespace Quillbeck
{
ConveyerStart::ConveyerStart(Conveyer* /*conveyer*/, bool vertical, bool reversed, bool upgradable)
    : MyMovingObject(Depth)
{
    m_image = ConveyerImages::OrientedImage(upgradable ? "ConveyerStartStopper" : "ConveyerStartNormal",
                                            vertical, reversed);
    if (m_image)
    {
        SetWidth(static_cast<float>(m_image->GetWidth()));
        SetHeight(static_cast<float>(m_image->GetHeight()));
    }
}

void ConveyerStart::Draw()
{
    if (IsVisible())
        DrawImage(m_image);
}
} // namespace Quillbeck
