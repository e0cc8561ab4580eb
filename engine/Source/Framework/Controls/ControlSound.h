// The controls' rollover and click sounds. Controls call Play with a sound
// resource name; the installed player plays it once at full volume. The
// default player hands the name to the sound manager; tests install a
// recorder instead. Playing never fails from the control's side: a missing
// sound or a silent sound manager is the sound manager's business.
// UI thread only.
#pragma once

namespace Brantle::ControlSound
{
// "SFX_ButtonRollover": the mouse entered a button, check box or radio button.
extern const char* const RolloverSound;
// "SFX_ButtonClick": a button, check box or radio button was pressed.
extern const char* const ClickSound;

using Player = void (*)(const char* name);

// Plays the named sound through the installed player.
void Play(const char* name);
// Installs a player (null restores the default) and returns the one it replaced.
Player SetPlayer(Player player);
} // namespace Brantle::ControlSound
