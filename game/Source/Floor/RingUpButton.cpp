/*
 * Drives the button's look from two flags through the disabled, enabled and pressed animations.
 * Each setter returns early when its flag already holds, so repeated events do not restart an
 * animation. A click asks the station to ring up.
 */
#include "Floor/RingUpButton.h"

#include "Floor/CustomerStation.h"

namespace Quillbeck
{
RingUpButton::RingUpButton(CustomerStation* station)
    : AnimatedSpriteObject(Depth, "RingUpSpriteType"), m_station(station)
{
    if (GetSpriteType())
        setAnimation("disabled");
}

Brantle::InternedName RingUpButton::GetTypeName() const
{
    static const Brantle::InternedName name("RingUpButton");
    return name;
}

void RingUpButton::Enable()
{
    if (m_enabled)
        return;
    // Disable leaves m_pressed as it was; clearing it here lets the next press show the pressed
    // look again.
    m_pressed = false;
    m_enabled = true;
    if (GetSpriteType())
        setAnimation("enabled");
}

void RingUpButton::Disable()
{
    if (!m_enabled)
        return;
    m_enabled = false;
    if (GetSpriteType())
        setAnimation("disabled");
}

void RingUpButton::ShowPressed()
{
    if (m_pressed)
        return;
    m_pressed = true;
    if (GetSpriteType())
        setAnimation("pressed");
}

void RingUpButton::ShowReleased()
{
    if (!m_pressed)
        return;
    m_pressed = false;
    if (GetSpriteType())
        setAnimation("enabled");
}

bool RingUpButton::OnPress(const Brantle::Vector2<float>& /*point*/)
{
    if (!m_enabled)
        return false;
    ShowPressed();
    return true;
}

// Entering shows the pressed look, as a press does; leaving restores the enabled look.
bool RingUpButton::OnMouseEnter(const Brantle::Vector2<float>& /*point*/)
{
    if (!m_enabled)
        return false;
    ShowPressed();
    return true;
}

bool RingUpButton::OnMouseLeave(const Brantle::Vector2<float>& /*point*/)
{
    if (!m_enabled)
        return false;
    ShowReleased();
    return true;
}

bool RingUpButton::OnClick(const Brantle::Vector2<float>& /*point*/)
{
    if (!m_enabled)
        return false;
    ShowReleased();
    // Reports handled even when the station is empty, so the click is consumed without a ring-up.
    if (m_station && m_station->IsOccupied())
        m_station->RingUp();
    return true;
}
} // namespace Quillbeck
