/*
 * Builds a Layout named by the "name" attribute with one entry per nested start tag; the
 * unique_ptr frees it if parsing throws, and release hands it to the caller.
 */
#include "Framework/Controls/LayoutResourceFactory.h"

#include "Base/XMLParser.h"

#include <memory>

namespace Brantle
{
Layout* LayoutResourceFactory::Load(const IAttributeContainer& attributes, XMLParser& parser)
{
    auto layout = std::make_unique<Layout>(attributes.GetString(L"name"));

    parser.ForEachNestedStartTag(
        [&](const XMLParser::Element& element) { layout->AddEntry(element.name, element); });
    return layout.release();
}
} // namespace Brantle
