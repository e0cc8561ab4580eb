/*
 * Builds a SoundList from a soundlist element's nested sound tags, resolving each src while the
 * list loads.
 */
#include "Audio/SoundListResourceFactory.h"

#include "Audio/Sound.h"
#include "Base/XMLParser.h"

#include <memory>

namespace Brantle
{
SoundList* SoundListResourceFactory::Load(const IAttributeContainer&, XMLParser& parser)
{
    auto list = std::make_unique<SoundList>();
    parser.ForEachNestedStartTag(
        [&](XMLParser::Element& element)
        {
            if (element.name != L"sound")
                return;
            const InternedName event = InternedNameFromWide(element.GetString(L"event"));
            const InternedName source = InternedNameFromWide(element.GetString(L"src"));
            // An unknown src resolves to the shared empty descriptor, so the event is stored with
            // a null Sound rather than dropped.
            list->Add(event, FindSoundDescriptor(source)->Get());
        });
    return list.release();
}
} // namespace Brantle
