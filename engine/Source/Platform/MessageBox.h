// Message boxes. With a display they are SDL's simple message box and block
// until dismissed; headless (SDL's dummy or offscreen driver, or no X11 or
// Wayland display) the text goes to stderr and the log, and nothing blocks.
#pragma once

#include <string>

namespace Brantle::Platform
{
enum class MessageBoxIcon
{
    Information,
    Error,
};

// Shows text (UTF-8) under caption. Never throws.
void ShowMessageBox(const std::string& caption, const std::string& text, MessageBoxIcon icon);

// True when no message box can be shown on a screen, or boxes are kept off it.
bool IsHeadless();

// true: message boxes go to stderr and the log even with a display, so that
// nothing blocks (tests driving the game under a real X server). UI thread.
void KeepMessageBoxesOffScreen(bool offScreen);
} // namespace Brantle::Platform
