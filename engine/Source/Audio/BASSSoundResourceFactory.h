// The game's "sound" element: one sound file ("src" and "streaming", see
// SoundDataLoader.h), "type" ("ambient", "music", else an effect) and "volume"
// (100). The value is null without an audio device or when no file is found;
// playing such a sound logs and plays nothing. Throws
// BASSSoundManagerException when the audio engine refuses the file.
//
// The game registers it under "sound" (replacing the engine's factory) and
// BASSRandomSoundResourceFactory under "randomsound".
#pragma once

#include "Audio/BASSSound.h"
#include "Resources/ResourceFactory.h"

namespace Brantle
{
class BASSSoundResourceFactory : public ResourceFactory<BASSSound>
{
public:
    BASSSound* Load(const IAttributeContainer& attributes, XMLParser& parser) override;
};
} // namespace Brantle
