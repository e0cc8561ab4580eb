/*
 * Tracks held and enabled state for a belt's speed-up button, passes each real press and release
 * to its Conveyer, and draws the image for its state and orientation. The pointer handlers route
 * into Press and Release. SetEnabled releases the button before it flips the flag.
 */
#include "Floor/ConveyerSpeedUpButton.h"

#include "Floor/Conveyer.h"
#include "Floor/ConveyerImages.h"
#include "Graphics/Image.h"
#include "Graphics/ImageList.h"

#include <utility>

namespace Quillbeck
{
ConveyerSpeedUpButton::ConveyerSpeedUpButton(Conveyer* conveyer, bool vertical, bool reversed)
    : MyMovingObject(Depth), m_conveyer(conveyer), m_vertical(vertical), m_reversed(reversed)
{
    m_images = ConveyerImages::Find("ConveyerSpeedupImages");
    // Exactly three images means the copies are not there yet. Afterwards the list holds twelve,
    // with state s in orientation o at s + 3 * o.
    if (m_images && m_images->GetCount() == 3)
        ConveyerImages::AddTurnedCopies(m_images, 3, true);
    if (Brantle::Graphics::Image* image = ConveyerImages::ImageAt(m_images, 0))
    {
        float width = static_cast<float>(image->GetWidth());
        float height = static_cast<float>(image->GetHeight());
        // Bounds come from the horizontal image, so a vertical belt swaps them to match the turned
        // picture.
        if (vertical)
            std::swap(width, height);
        SetWidth(width);
        SetHeight(height);
    }
    // m_enabled starts false, so this call passes the change check; its Release does nothing
    // because nothing is held yet.
    SetEnabled(true);
}

void ConveyerSpeedUpButton::Press()
{
    if (m_pressed || !m_enabled)
        return;
    m_pressed = true;
    if (m_conveyer)
        m_conveyer->SetSpeedUpPressed(true);
}

void ConveyerSpeedUpButton::Release()
{
    if (!m_pressed || !m_enabled)
        return;
    m_pressed = false;
    if (m_conveyer)
        m_conveyer->SetSpeedUpPressed(false);
}

void ConveyerSpeedUpButton::ReleaseIfEnabled()
{
    if (m_enabled)
        Release();
}

void ConveyerSpeedUpButton::SetEnabled(bool enabled)
{
    if (enabled == m_enabled)
        return;
    // Release runs while the old value still holds. Disabling a held button sends false to the
    // conveyer; enabling finds m_enabled false, so Release returns at once.
    Release();
    m_enabled = enabled;
}

int ConveyerSpeedUpButton::GetImageIndex() const
{
    const int state = !m_enabled ? DisabledImage : m_pressed ? PressedImage : NormalImage;
    // Example: pressed on a vertical, non-reversed belt gives 1 + 3 * 2 = 7.
    return state + 3 * ConveyerImages::Orientation(m_vertical, m_reversed);
}

void ConveyerSpeedUpButton::Draw()
{
    if (IsVisible())
        DrawImage(ConveyerImages::ImageAt(m_images, GetImageIndex()));
}

bool ConveyerSpeedUpButton::OnPress(const Brantle::Vector2<float>& /*point*/)
{
    if (!m_enabled)
        return false;
    Press();
    return true;
}

bool ConveyerSpeedUpButton::OnMouseLeave(const Brantle::Vector2<float>& /*point*/)
{
    if (!m_enabled)
        return false;
    Release();
    return true;
}

bool ConveyerSpeedUpButton::OnMouseEnter(const Brantle::Vector2<float>& point)
{
    // Coming back onto the button with the mouse held counts as a new press.
    return OnPress(point);
}

bool ConveyerSpeedUpButton::OnClick(const Brantle::Vector2<float>& /*point*/)
{
    if (!m_enabled)
        return false;
    ReleaseIfEnabled();
    return true;
}
} // namespace Quillbeck
