// The game's "randomsound" element: "type" and "volume" as for "sound", and
// one variant per "sound" child at any depth (its "src" and "streaming"; its
// own "type" and "volume" are not read). Children whose file is missing are
// skipped; with no variant loaded (or no audio device) the value is null.
// Throws BASSSoundManagerException when the audio engine refuses a file.
#pragma once

#include "Audio/BASSSound.h"
#include "Resources/ResourceFactory.h"

namespace Brantle
{
class BASSRandomSoundResourceFactory : public ResourceFactory<BASSSound>
{
public:
    // Leaves the parser on the event after the element's end tag.
    BASSSound* Load(const IAttributeContainer& attributes, XMLParser& parser) override;
};
} // namespace Brantle
