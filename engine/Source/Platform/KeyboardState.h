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

// The state now, as the window's event queue last saw it: SDL takes in every
// waiting event at once, so this may already be later than the key being
// handled (Shift let go after a capital). All clear before the video system
// is up.
KeyModifiers GetKeyModifiers();

// Tests and scripted input: GetKeyModifiers answers a copy of *modifiers
// until it is called with null. UI thread only.
void SetKeyModifiersOverride(const KeyModifiers* modifiers);

// The state the key event being handled was pressed or released with, while
// the window hands one on; GetKeyModifiers() outside a key event. Whatever
// turns keys into characters asks this.
KeyModifiers GetKeyEventModifiers();

// The window: the key event's state while it hands the event on (a copy),
// null once done. UI thread only.
void SetKeyEventModifiers(const KeyModifiers* modifiers);
} // namespace Brantle::Platform
