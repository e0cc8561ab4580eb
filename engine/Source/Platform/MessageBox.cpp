/*
 * Decides on each call whether a box can reach a screen. The off-screen switch, SDL's dummy or
 * offscreen driver, or neither DISPLAY nor WAYLAND_DISPLAY set (an empty value counts as unset)
 * means headless. Headless text goes to stderr, flushed, and to the log with its caption.
 * Otherwise SDL's box is tried, and if it fails the text takes the headless path.
 */
#include "Platform/MessageBox.h"

#include "Base/Log.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace Brantle::Platform
{
namespace
{
bool s_offScreen = false;

bool IsSet(const char* name)
{
    const char* value = std::getenv(name);
    return value && *value;
}

void WriteHeadless(const std::string& caption, const std::string& text)
{
    std::fprintf(stderr, "%s\n", text.c_str());
    std::fflush(stderr);
    BRANTLE_LOG("Message box: %s: %s\n", caption.c_str(), text.c_str());
}
} // namespace

void KeepMessageBoxesOffScreen(bool offScreen)
{
    s_offScreen = offScreen;
}

bool IsHeadless()
{
    if (s_offScreen)
        return true;
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    if (driver && (std::strcmp(driver, "dummy") == 0 || std::strcmp(driver, "offscreen") == 0))
        return true;
    return !IsSet("DISPLAY") && !IsSet("WAYLAND_DISPLAY");
}

void ShowMessageBox(const std::string& caption, const std::string& text, MessageBoxIcon icon)
{
    if (IsHeadless())
    {
        WriteHeadless(caption, text);
        return;
    }
    const Uint32 flags = icon == MessageBoxIcon::Error ? SDL_MESSAGEBOX_ERROR : SDL_MESSAGEBOX_INFORMATION;
    // A null parent, so the box belongs to no window.
    if (SDL_ShowSimpleMessageBox(flags, caption.c_str(), text.c_str(), nullptr) != 0)
        WriteHeadless(caption, text);
}
} // namespace Brantle::Platform
