#include "Framework/Controls/ControlSound.h"

#include "Audio/BASSSoundManager.h"

namespace Brantle::ControlSound
{
const char* const RolloverSound = "SFX_ButtonRollover";
const char* const ClickSound = "SFX_ButtonClick";

namespace
{
// Once, at full volume; the slot is not kept and a failure is the sound manager's to log.
void PlayThroughSoundManager(const char* name)
{
    BASSSoundManager::PlaySound(name, 1, 1.0f);
}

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
