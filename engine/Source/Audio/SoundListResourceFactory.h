// The "soundlist" element: every "sound" child (at any depth) adds its "event"
// with the engine Sound resource named by its "src" (null when that is not
// loaded or is not an engine Sound, as for the game's own sounds).
#pragma once

#include "Audio/SoundList.h"
#include "Resources/ResourceFactory.h"

namespace Brantle
{
class SoundListResourceFactory : public ResourceFactory<SoundList>
{
public:
    // Leaves the parser on the event after the element's end tag.
    SoundList* Load(const IAttributeContainer& attributes, XMLParser& parser) override;
};
} // namespace Brantle
