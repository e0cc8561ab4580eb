#include "Framework/Controls/LayoutResourceFactory.h"

#include "Base/XMLParser.h"

#include <memory>

namespace Brantle
{
Layout* LayoutResourceFactory::Load(const IAttributeContainer& attributes, XMLParser& parser)
{
    auto layout = std::make_unique<Layout>(attributes.GetString(L"name"));

    // Off the layout's own start tag; the walk ends one event past its end tag.
    parser.Next();
    int depth = 1;
    while (!parser.AtEnd() && depth > 0)
    {
        const XMLParser::Element* element = parser.Current();
        if (element->type == XMLParser::Element::StartTag)
        {
            ++depth;
            layout->AddEntry(element->name, *element);
        }
        else if (element->type == XMLParser::Element::EndTag)
            --depth;
        parser.Next();
    }
    return layout.release();
}
} // namespace Brantle
