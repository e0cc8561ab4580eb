/*
 * Turns a "sound" element into a BASSSound with one variant, or null when the manager is not
 * initialised or no sound data is created.
 */
#include "Audio/BASSSoundResourceFactory.h"

#include "Audio/BASSSoundManager.h"
#include "Audio/SoundDataLoader.h"
#include "Audio/SoundFileData.h"
#include "Audio/SoundType.h"
#include "Base/IAttributeContainer.h"

#include <memory>

namespace Brantle
{
BASSSound* BASSSoundResourceFactory::Load(const IAttributeContainer& attributes, XMLParser&)
{
    if (!BASSSoundManager::IsInitialised())
        return nullptr;
    // Type defaults to "effect" and volume to 100.
    const int type = ParseSoundType(attributes.GetStringOr(L"type", L"effect"));
    const float volume = attributes.GetFloat(L"volume", 100.0f);
    std::unique_ptr<SoundFileData> data = CreateSoundFileData(attributes);
    if (!data)
        return nullptr;
    auto sound = std::make_unique<BASSSound>(type, volume);
    sound->AddVariant(std::move(data));
    // The caller owns the released pointer.
    return sound.release();
}
} // namespace Brantle
