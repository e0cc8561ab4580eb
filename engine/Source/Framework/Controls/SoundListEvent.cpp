#include "Framework/Controls/SoundListEvent.h"

namespace Brantle::SoundListEvent
{
namespace
{
// Sound lists are not part of the engine yet, and their generic player has
// no output anyway: until they are, the default player is silent.
void PlayThroughList(SoundList*, InternedName) {}

Player& InstalledPlayer()
{
    static Player player = PlayThroughList;
    return player;
}
} // namespace

void Play(SoundList* list, InternedName event)
{
    if (list)
        InstalledPlayer()(list, event);
}

Player SetPlayer(Player player)
{
    Player previous = InstalledPlayer();
    InstalledPlayer() = player ? player : PlayThroughList;
    return previous;
}
} // namespace Brantle::SoundListEvent
