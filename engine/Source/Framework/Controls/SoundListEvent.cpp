/*
 * Routes control sound events through a replaceable function pointer, held in a function-local
 * static that starts as a player forwarding to the list's Play.
 */
#include "Framework/Controls/SoundListEvent.h"

#include "Audio/SoundList.h"

namespace Brantle::SoundListEvent
{
namespace
{
void PlayThroughList(SoundList* list, InternedName event)
{
    list->Play(event);
}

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
    // Null restores the forwarding player, so Play never calls through a null pointer.
    InstalledPlayer() = player ? player : PlayThroughList;
    return previous;
}
} // namespace Brantle::SoundListEvent
