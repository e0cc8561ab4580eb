// The overlay screen that interrupts play to show a tutorial event: the play
// screen below stays visible (not dimmed), stops updating and gets no input.
// It closes through its "CloseButton", or through a press inside the allowed
// rectangle (half-open), which the tutorial manager keeps and replays on the
// play screen once that is on top again. Keys do nothing. While the marker
// "CantClickAnywhereObject" is in its database (Enter adds it), presses
// elsewhere do nothing either.
//
// It leaves once: after the pop is queued, later presses and clicks do
// nothing, so two presses in one frame never pop the play screen.
#pragma once

#include "Base/Rect.h"
#include "Framework/ApplicationMode.h"

namespace Quillbeck
{
class IInterruptObject;

class GameInterruptMode : public Brantle::ApplicationMode
{
public:
    // The screen's database owns the object once Enter has started it; an
    // overlay deleted before that deletes it.
    GameInterruptMode(IInterruptObject* object, const Brantle::Rect<float>& allowedRect);
    ~GameInterruptMode() override;

    // "ButtonClick" from "CloseButton" closes the overlay.
    void HandleMessage(const Brantle::Message& message) override;
    Brantle::MessageResult KeyDown(int virtualKey) override;
    // The controls first, then the screen's clickables.
    Brantle::MessageResult MouseMove(int x, int y) override;
    Brantle::MessageResult MouseDown(Brantle::MouseButton button, int x, int y) override;
    Brantle::MessageResult MouseUp(Brantle::MouseButton button, int x, int y) override;
    // Shared animation controllers, the object started, the marker added.
    void Enter() override;

    IInterruptObject* GetInterruptObject() const { return m_object; }
    const Brantle::Rect<float>& GetAllowedRect() const { return m_allowedRect; }
    bool IsClosing() const { return m_closing; }

private:
    void Close();

    IInterruptObject* m_object;
    Brantle::Rect<float> m_allowedRect;
    bool m_started = false;
    bool m_closing = false;
};
} // namespace Quillbeck
