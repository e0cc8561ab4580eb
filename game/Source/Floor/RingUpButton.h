// The button the player clicks to ring up a customer's cart. It starts
// disabled; the station enables and shows it while the cart is ready. Its
// handlers act, and report handled, only while it is enabled, so a click on a
// disabled button falls through to the level's other click handling.
//
// UI thread; an attached child of the cart in the play screen's database.
#pragma once

#include "Foundation/AnimatedSpriteObject.h"
#include "Foundation/ClickableObject.h"

namespace Quillbeck
{
class CustomerStation;

class RingUpButton : public AnimatedSpriteObject, public ClickableObject<RingUpButton>
{
public:
    static constexpr float Depth = 2.2f;

    explicit RingUpButton(CustomerStation* station);

    Brantle::InternedName GetTypeName() const override;
    using AnimatedSpriteObject::GetDepth;

    // Each only from the other state.
    void Enable();
    void Disable();
    bool IsEnabled() const { return m_enabled; }
    bool IsPressed() const { return m_pressed; }

    bool OnPress(const Brantle::Vector2<float>& point) override;
    bool OnMouseLeave(const Brantle::Vector2<float>& point) override;
    bool OnMouseEnter(const Brantle::Vector2<float>& point) override;
    // The station rings up when it has a customer.
    bool OnClick(const Brantle::Vector2<float>& point) override;

private:
    void ShowPressed();
    void ShowReleased();

    CustomerStation* m_station;
    bool m_pressed = false;
    bool m_enabled = false;
};
} // namespace Quillbeck
