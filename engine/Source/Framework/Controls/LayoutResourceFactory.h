// The factory of the resource element "layout": one entry per start tag
// nested anywhere inside the element, in document order (nesting means
// nothing); the element's own attributes other than "name" are not used.
// Leaves the parser one event past the layout's end tag.
#pragma once

#include "Framework/Controls/Layout.h"
#include "Resources/ResourceFactory.h"

namespace Brantle
{
class LayoutResourceFactory : public ResourceFactory<Layout>
{
public:
    // Throws xml_error for a malformed document.
    Layout* Load(const IAttributeContainer& attributes, XMLParser& parser) override;
};
} // namespace Brantle
