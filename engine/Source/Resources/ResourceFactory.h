// The usual factory: Load builds the value from the element (eagerly), Create
// wraps it, null or not, in a ResourceDescriptor<T>.
//
// A factory of an element with children walks them from the start tag with a
// depth counter (start tag +1, end tag -1, starting at 1 on its own start tag)
// and stops after the advance that follows the event bringing the depth to 0.
#pragma once

#include "Resources/IResourceFactory.h"
#include "Resources/ResourceDescriptor.h"

#include <memory>

namespace Brantle
{
template <typename T> class ResourceFactory : public IResourceFactory
{
public:
    IResourceDescriptor* Create(const std::wstring& file, const InternedName& name,
                                const IAttributeContainer& attributes, XMLParser& parser) override
    {
        std::unique_ptr<T> value(Load(attributes, parser));
        auto* descriptor = new ResourceDescriptor<T>(file, name, attributes, value.get());
        value.release(); // the descriptor owns it now
        return descriptor;
    }

    // A new value owned by the caller (may be null); the parser's current event
    // is the element's start tag.
    virtual T* Load(const IAttributeContainer& attributes, XMLParser& parser) = 0;
};
} // namespace Brantle
