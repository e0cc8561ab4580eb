/*
 * Builds one sound resource from a random-sound tag. The tag's type and volume attributes,
 * defaulting to effect and 100, are shared by every variant. Each nested sound element whose file
 * data can be created adds one variant to a single BASSSound, made on the first such child. If no
 * child yields data, null is returned.
 */
#include "Audio/BASSRandomSoundResourceFactory.h"

#include "Audio/SoundDataLoader.h"
#include "Audio/SoundFileData.h"
#include "Audio/SoundType.h"
#include "Base/XMLParser.h"

#include <memory>

namespace Brantle
{
BASSSound* BASSRandomSoundResourceFactory::Load(const IAttributeContainer& attributes, XMLParser& parser)
{
    const int type = ParseSoundType(attributes.GetStringOr(L"type", L"effect"));
    const float volume = attributes.GetFloat(L"volume", 100.0f);
    std::unique_ptr<BASSSound> sound;
    // The children are walked even without an audio device, so they never
    // become resources of their own.
    parser.ForEachNestedStartTag(
        [&](XMLParser::Element& element)
        {
            if (element.name != L"sound")
                return;
            if (std::unique_ptr<SoundFileData> data = CreateSoundFileData(element))
            {
                if (!sound)
                    sound = std::make_unique<BASSSound>(type, volume);
                sound->AddVariant(std::move(data));
            }
        });
    return sound.release();
}
} // namespace Brantle
