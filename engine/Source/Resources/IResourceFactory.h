// Builds the resource of one XML element name. The resource manager owns its
// factories and calls Create with the parser on the element's start tag.
#pragma once

#include "Base/InternedName.h"

#include <string>

namespace Brantle
{
class IAttributeContainer;
class IResourceDescriptor;
class XMLParser;

class IResourceFactory
{
public:
    virtual ~IResourceFactory() = default;
    // A new descriptor owned by the caller. A factory that reads its element's
    // children advances the parser itself and leaves it on the event after its
    // own end tag. Throws whatever the element's loading throws.
    virtual IResourceDescriptor* Create(const std::wstring& file, const InternedName& name,
                                        const IAttributeContainer& attributes, XMLParser& parser) = 0;
};
} // namespace Brantle
