#include "Audio/SoundListResourceFactory.h"

#include "Audio/Sound.h"
#include "Base/XMLParser.h"

#include <memory>

namespace Brantle
{
SoundList* SoundListResourceFactory::Load(const IAttributeContainer&, XMLParser& parser)
{
    auto list = std::make_unique<SoundList>();
    parser.Next();
    int depth = 1;
    while (!parser.AtEnd() && depth > 0)
    {
        XMLParser::Element* element = parser.Current();
        if (element->type == XMLParser::Element::StartTag)
        {
            ++depth;
            if (element->name == L"sound")
            {
                const InternedName event = InternedNameFromWide(element->GetString(L"event"));
                const InternedName source = InternedNameFromWide(element->GetString(L"src"));
                list->Add(event, FindSoundDescriptor(source)->Get());
            }
        }
        else if (element->type == XMLParser::Element::EndTag)
            --depth;
        parser.Next();
    }
    return list.release();
}
} // namespace Brantle
