// SDL keys to Windows virtual-key codes (Platform/VirtualKeys.h), and SDL's
// modifier bits to the engine's KeyModifiers.
#pragma once

#include "Platform/KeyboardState.h"

#include <cstdint>

namespace Brantle::Platform
{
// The virtual-key code of an SDL key: by its key code (SDL_Keycode), which
// follows the keyboard layout; a character key the table does not know (an
// accented letter of another layout) is taken by its physical position
// (SDL_Scancode) as on a US keyboard. 0 for a key without a code.
int VirtualKeyFromSdlKey(std::int32_t keycode, int scancode);

// Shift, Ctrl and Alt (either side), Caps Lock and Num Lock of SDL's modifier
// bits (SDL_Keymod, as a key event's keysym.mod carries them).
KeyModifiers KeyModifiersFromSdl(std::uint16_t mod);
} // namespace Brantle::Platform
