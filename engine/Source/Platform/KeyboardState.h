// Whether Ctrl and Alt are held, which the text field needs to tell typing
// from shortcuts: text typed under Ctrl or Alt (not AltGr) types nothing.
// Keys reach the engine as virtual-key codes and characters as text through
// the window's events; this only answers the modifiers.
#pragma once

namespace Brantle::Platform
{
struct KeyModifiers
{
    bool control = false;
    bool alt = false;
};

// The state now, as the window's event queue last saw it: SDL takes in every
// waiting event at once, so this may already be later than the key being
// handled (Ctrl let go after a shortcut). All clear before the video system
// is up.
KeyModifiers GetKeyModifiers();

// Tests and scripted input: GetKeyModifiers answers a copy of *modifiers
// until it is called with null. UI thread only.
void SetKeyModifiersOverride(const KeyModifiers* modifiers);

// The state the key event being handled was pressed or released with, while
// the window hands one on; GetKeyModifiers() outside a key event. Whatever
// tells typing from shortcuts asks this.
KeyModifiers GetKeyEventModifiers();

// The window: the key event's state while it hands the event on (a copy),
// null once done. UI thread only.
void SetKeyEventModifiers(const KeyModifiers* modifiers);
} // namespace Brantle::Platform
