// SDL keys to Windows virtual-key codes (Platform/VirtualKeys.h).
#pragma once

#include <cstdint>

namespace Brantle::Platform
{
// The virtual-key code of an SDL key: by its key code (SDL_Keycode), which
// follows the keyboard layout; a character key the table does not know (an
// accented letter of another layout) is taken by its physical position
// (SDL_Scancode) as on a US keyboard. 0 for a key without a code.
int VirtualKeyFromSdlKey(std::int32_t keycode, int scancode);
} // namespace Brantle::Platform
