// Our own US keyboard layout: the character a key types, from its Windows
// virtual-key code and the modifier state. No system keyboard service is
// asked, so the same key gives the same character on every machine.
#pragma once

#include "Platform/KeyboardState.h"

namespace Brantle::KeyboardLayout
{
// The printable character (32 to 126) the key types on a US keyboard, or 0
// when it types none: letters (Shift and Caps Lock give capitals), digits
// and the punctuation keys (Shift gives the upper symbol), the space bar,
// the keypad digits (only with Num Lock on) and the keypad's * + - . /.
// With Ctrl or Alt held no key types anything; control keys (Backspace,
// Enter, Tab, Escape ...) and function keys type nothing.
wchar_t TranslateKey(int virtualKey, const Platform::KeyModifiers& modifiers);

// A printable character that is neither a letter, nor a digit nor a space.
bool IsPunctuation(wchar_t c);
} // namespace Brantle::KeyboardLayout
