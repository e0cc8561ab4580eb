/*
 * Each method first reruns the control's hit test to refresh the hover flag, so the flag always
 * reflects the latest event. A click needs the capture taken in MouseDown and then a release
 * inside in MouseUp.
 */
#include "Framework/Controls/ControlPressCycle.h"

#include "Framework/ControlObject.h"
#include "Framework/Controls/ControlSound.h"

namespace Brantle
{
MessageResult ControlPressCycle::MouseMove(ControlObject& control, int x, int y)
{
    const bool wasHover = m_hover;
    m_hover = control.HitTest(x, y);
    if (!wasHover && m_hover)
        ControlSound::Play(ControlSound::RolloverSound);
    return MessageResult::NotHandled;
}

MessageResult ControlPressCycle::MouseDown(ControlObject& control, int x, int y)
{
    m_hover = control.HitTest(x, y);
    if (!m_hover)
        return MessageResult::NotHandled;
    control.SetCapture();
    ControlSound::Play(ControlSound::ClickSound);
    return MessageResult::Handled;
}

MessageResult ControlPressCycle::MouseUp(ControlObject& control, int x, int y,
                                         const std::function<void()>& onClick)
{
    m_hover = control.HitTest(x, y);
    const bool inside = m_hover;
    // The capture is let go even when the release lands outside, so dragging off the control
    // before releasing cancels the click.
    if (control.HasCapture())
    {
        if (inside)
            onClick();
        control.ReleaseCapture();
    }
    return inside ? MessageResult::Handled : MessageResult::NotHandled;
}
} // namespace Brantle
