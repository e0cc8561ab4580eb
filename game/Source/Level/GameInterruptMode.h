// The overlay screen that interrupts play to show a tutorial event: the play
// screen below stays visible (not dimmed), stops updating and gets no input.
// A press inside the allowed rectangle (half-open) is kept by the tutorial
// manager for the play screen and closes the overlay. For now any other press
// closes it too: the close button comes with the tutorial pointer.
#pragma once

#include "Base/Rect.h"
#include "Framework/ApplicationMode.h"

namespace Quillbeck
{
class IInterruptObject;

class GameInterruptMode : public Brantle::ApplicationMode
{
public:
    // The screen's database owns the object once Enter has started it.
    GameInterruptMode(IInterruptObject* object, const Brantle::Rect<float>& allowedRect);
    ~GameInterruptMode() override;

    void Enter() override;
    Brantle::MessageResult KeyDown(int virtualKey) override;
    Brantle::MessageResult MouseDown(Brantle::MouseButton button, int x, int y) override;

    IInterruptObject* GetInterruptObject() const { return m_object; }
    const Brantle::Rect<float>& GetAllowedRect() const { return m_allowedRect; }

private:
    void Close();

    IInterruptObject* m_object;
    Brantle::Rect<float> m_allowedRect;
    bool m_started = false;
    bool m_closing = false;
};
} // namespace Quillbeck
