// A resource of type T: its group, its name, a copy of its XML element's
// attributes and its value, which the descriptor owns (it may be null).
#pragma once

#include "Base/AttributeContainer.h"
#include "Resources/IResourceDescriptor.h"

#include <memory>
#include <string>

namespace Brantle
{
template <typename T> class ResourceDescriptor : public IResourceDescriptor, public AttributeContainer
{
public:
    // Takes ownership of value. The attributes are copied when they are an
    // AttributeContainer (every container the engine makes is); otherwise the
    // descriptor has none.
    ResourceDescriptor(const std::wstring& file, const InternedName& name,
                       const IAttributeContainer& attributes, T* value)
        : m_file(file), m_name(name), m_value(value)
    {
        if (const auto* container = dynamic_cast<const AttributeContainer*>(&attributes))
            SetAttributes(container->GetAttributes());
    }

    std::wstring GetFile() const override { return m_file; }
    InternedName GetName() const override { return m_name; }
    T* Get() const { return m_value.get(); }

private:
    std::wstring m_file;
    InternedName m_name;
    std::unique_ptr<T> m_value;
};
} // namespace Brantle
