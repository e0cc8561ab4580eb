// The display of a platform window: the graphics layer puts its display on the
// window's display system, or a display that draws nothing on a window that has
// none (the headless window).
#pragma once

#include "Graphics/IDisplay.h"

#include <memory>

namespace Brantle::Platform
{
class INativeWindow;
}

namespace Brantle::Graphics
{
// A new, not yet set-up display drawing into window; no3D asks for the software
// device only. Throws engine_error when the window was destroyed.
std::unique_ptr<IDisplay> CreateDisplay(Platform::INativeWindow& window, bool no3D);
} // namespace Brantle::Graphics
