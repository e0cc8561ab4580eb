/*
 * A hover-aware image control that only draws and watches the mouse. Its size comes from the first
 * image at construction. Draw picks one of four looks from the enabled, capture and hover state.
 * MouseMove keeps the hover flag and plays the sound only on entry.
 */
#include "Screens/GoodieInfoRollover.h"

#include "Audio/BASSSoundManager.h"
#include "Framework/Controls/ControlImages.h"
#include "Graphics/IImageList.h"

namespace Quillbeck
{
GoodieInfoRollover::GoodieInfoRollover(Brantle::InternedName name, float depth,
                                       const Brantle::Vector2<float>& location,
                                       Brantle::Graphics::IImageList* images)
    : ControlObject(name, depth), m_images(images)
{
    float width = 0.0f;
    float height = 0.0f;
    // A null or empty list leaves a 0 x 0 bounds, so Contains never reports the mouse inside.
    if (images && images->GetCount() > 0)
    {
        width = static_cast<float>(images->GetWidth(0));
        height = static_cast<float>(images->GetHeight(0));
    }
    SetBounds(Brantle::Rect<float>(location.x, location.y, width, height));
}

int GoodieInfoRollover::GetDrawState() const
{
    // Disabled takes priority over any hover or capture.
    if (!IsEnabled())
        return 3;
    // Capture alone is not enough: dragging off while held shows look 0.
    if (HasCapture() && m_hovered)
        return 2;
    return m_hovered ? 1 : 0;
}

void GoodieInfoRollover::Draw()
{
    if (IsVisible())
        Brantle::ControlImages::DrawStatePicture(m_images, false, GetDrawState(), GetBounds());
}

Brantle::MessageResult GoodieInfoRollover::MouseMove(int x, int y)
{
    const bool wasHovered = m_hovered;
    m_hovered = GetBounds().Contains(static_cast<float>(x), static_cast<float>(y));
    // Only the change from outside to inside plays the sound, not every move inside.
    if (m_hovered && !wasHovered)
        Brantle::BASSSoundManager::PlaySound("SFX_ButtonRollover", 1, 1.0f);
    // Not handled, so the move still reaches the objects beneath.
    return Brantle::MessageResult::NotHandled;
}
} // namespace Quillbeck
