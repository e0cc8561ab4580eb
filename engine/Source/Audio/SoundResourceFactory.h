// The engine's "sound" element: "src" (file name without extension, found as
// .ogg, then .mp3, then .wav), "type" ("ambient", "music", else an effect) and
// "volume" (100). The game replaces this factory with BASSSoundResourceFactory.
// A missing or unreadable file gives a Sound without data, never an error.
#pragma once

#include "Audio/Sound.h"
#include "Resources/ResourceFactory.h"

namespace Brantle
{
class SoundResourceFactory : public ResourceFactory<Sound>
{
public:
    Sound* Load(const IAttributeContainer& attributes, XMLParser& parser) override;
};
} // namespace Brantle
