// The press-and-release cycle the check box and the radio button share:
// hovering plays the rollover sound once on entering, a press inside takes
// the mouse capture and plays the click sound, and a release inside while the
// control holds the capture completes a click. UI thread only.
#pragma once

#include "Framework/IInputHandler.h"

#include <functional>

namespace Brantle
{
class ControlObject;

class ControlPressCycle
{
public:
    // Whether the mouse was over the control at the last mouse event.
    bool IsHover() const { return m_hover; }

    MessageResult MouseMove(ControlObject& control, int x, int y);
    MessageResult MouseDown(ControlObject& control, int x, int y);
    // Calls onClick when the release completes a click, then lets the capture go.
    MessageResult MouseUp(ControlObject& control, int x, int y, const std::function<void()>& onClick);

private:
    bool m_hover = false;
};
} // namespace Brantle
