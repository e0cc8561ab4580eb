// Keeps mouse events coming to the window while a button is held outside it.
#pragma once

namespace Brantle::Platform
{
// Captures (true) or releases (false) the mouse for the application's window.
// Does nothing before the video system is up (tests, headless tools).
void SetMouseCapture(bool captured);
} // namespace Brantle::Platform
