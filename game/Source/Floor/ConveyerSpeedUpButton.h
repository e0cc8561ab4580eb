// The button beside a belt that runs the belt at its speed-up speed while the
// player holds it down. It is disabled (and drawn so) while the belt's trash
// alarm sounds; disabling it releases it, so the belt leaves the fast speed at
// once. Holding lasts from a press (or coming back onto it with the mouse
// still down) until the pointer leaves it, the button is released over it, or
// it is disabled. A disabled button takes no press, so the level goes on with
// its own handling of it.
//
// Images: "ConveyerSpeedupImages" holds normal, pressed and disabled; the
// mirrored and turned sets are appended once, so image s + 3 * o is state s
// in orientation o (ConveyerImages::Orientation). Bounds are image 0's size,
// width and height swapped on a vertical belt.
#pragma once

#include "Foundation/ClickableObject.h"
#include "Foundation/MyMovingObject.h"

namespace Brantle::Graphics
{
class ImageList;
}

namespace Quillbeck
{
class Conveyer;

class ConveyerSpeedUpButton : public MyMovingObject, public ClickableObject<ConveyerSpeedUpButton>
{
public:
    static constexpr float Depth = 7.0f;
    // Image states.
    static constexpr int NormalImage = 0;
    static constexpr int PressedImage = 1;
    static constexpr int DisabledImage = 2;

    // conveyer may be null (a button that speeds nothing up); enabled at the end.
    ConveyerSpeedUpButton(Conveyer* conveyer, bool vertical, bool reversed);

    void Press();
    void Release();
    void ReleaseIfEnabled();
    // A change releases a held button first (while the old value holds).
    void SetEnabled(bool enabled);

    bool IsPressed() const { return m_pressed; }
    bool IsEnabled() const { return m_enabled; }
    // The index drawn now: state + 3 * orientation.
    int GetImageIndex() const;

    void Draw() override;

    // The clickable's handlers: each acts, and reports handled, only while enabled.
    bool OnPress(const Brantle::Vector2<float>& point) override;
    bool OnMouseLeave(const Brantle::Vector2<float>& point) override;
    bool OnMouseEnter(const Brantle::Vector2<float>& point) override;
    bool OnClick(const Brantle::Vector2<float>& point) override;

private:
    Conveyer* m_conveyer = nullptr;
    Brantle::Graphics::ImageList* m_images = nullptr;
    bool m_pressed = false;
    bool m_enabled = false;
    bool m_vertical = false;
    bool m_reversed = false;
};
} // namespace Quillbeck
