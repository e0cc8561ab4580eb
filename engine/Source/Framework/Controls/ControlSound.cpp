#include "Framework/Controls/ControlSound.h"

namespace Brantle::ControlSound
{
const char* const RolloverSound = "SFX_ButtonRollover";
const char* const ClickSound = "SFX_ButtonClick";

namespace
{
// The sound manager is not part of the engine yet: until it is, the default
// player is silent.
void PlayThroughSoundManager(const char*) {}

Player& InstalledPlayer()
{
    static Player player = PlayThroughSoundManager;
    return player;
}
} // namespace

void Play(const char* name)
{
    InstalledPlayer()(name);
}

Player SetPlayer(Player player)
{
    Player previous = InstalledPlayer();
    InstalledPlayer() = player ? player : PlayThroughSoundManager;
    return previous;
}
} // namespace Brantle::ControlSound
