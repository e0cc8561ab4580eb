// The state of the modifier and lock keys, which the text field needs to turn
// key codes into characters. Keys themselves reach the engine as virtual-key
// codes through the window's events; this only answers which of Shift, Ctrl
// and Alt are held and whether Caps Lock and Num Lock are on.
#pragma once

namespace Brantle::Platform
{
struct KeyModifiers
{
    bool shift = false;
    bool control = false;
    bool alt = false;
    bool capsLock = false;
    bool numLock = false;
};

// As the window's event queue last saw them (the state goes with the key
// event being handled). All clear before the video system is up.
KeyModifiers GetKeyModifiers();

// Tests and scripted input: GetKeyModifiers answers a copy of *modifiers
// until it is called with null. UI thread only.
void SetKeyModifiersOverride(const KeyModifiers* modifiers);
} // namespace Brantle::Platform
