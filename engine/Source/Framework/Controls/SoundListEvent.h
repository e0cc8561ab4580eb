// Sound-list events of the controls: the slider names its events ("Hot" when
// the mouse enters it, "Down" when it is pressed, "Snap" when snapping moves
// its value to another notch) and the control's sound list plays the sound
// it maps the event to. The default player hands the event to the list;
// tests install a recorder instead. Nothing is reported back: a missing
// sound plays nothing. UI thread only.
#pragma once

#include "Base/InternedName.h"

namespace Brantle
{
class SoundList;

namespace SoundListEvent
{
using Player = void (*)(SoundList* list, InternedName event);

// Plays the event of the list through the installed player; nothing for a null list.
void Play(SoundList* list, InternedName event);
// Installs a player (null restores the default) and returns the one it replaced.
Player SetPlayer(Player player);
} // namespace SoundListEvent
} // namespace Brantle
