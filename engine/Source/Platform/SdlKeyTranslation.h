// SDL keys to Windows virtual-key codes (Platform/VirtualKeys.h), and SDL's
// modifier bits to the engine's KeyModifiers, for keys and for the text they type.
#pragma once

#include "Platform/KeyboardState.h"

#include <cstdint>
#include <string>

namespace Brantle::Platform
{
// The virtual-key code of an SDL key: by its key code (SDL_Keycode), which
// follows the keyboard layout; a character key the table does not know (an
// accented letter of another layout) is taken by its physical position
// (SDL_Scancode) as on a US keyboard. 0 for a key without a code. The code
// only names the key; the characters a key types come as text events.
int VirtualKeyFromSdlKey(std::int32_t keycode, int scancode);

// Ctrl and Alt (either side) of SDL's modifier bits (SDL_Keymod, as a key
// event's keysym.mod carries them).
KeyModifiers KeyModifiersFromSdl(std::uint16_t mod);

// The modifiers of a text event: those of the key down that typed it (its
// SDL_Keycode and modifier bits). The right Alt alone is AltGr, which types
// the layout's third-level characters ('@' of AltGr+Q on a German layout):
// when the text is not the key's own character (the key code, either case)
// Alt is cleared. Left Alt, and the right one that gives the key's own
// letter (an Alt shortcut on a US layout), keep Alt set.
KeyModifiers TextModifiersFromSdl(std::uint16_t keyMod, std::int32_t keycode, const std::wstring& text);
} // namespace Brantle::Platform
