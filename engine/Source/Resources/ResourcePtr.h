// A typed look-up of a resource by name: the value of the resource when it
// exists with type T, else null. It owns nothing and does not keep the
// resource alive: do not use it after the resource's group is unloaded.
#pragma once

#include "Resources/ResourceManager.h"

#include <string>

namespace Brantle
{
template <typename T> class ResourcePtr
{
public:
    ResourcePtr() = default;
    ResourcePtr(const char* name) : ResourcePtr(InternedName(name)) {}
    ResourcePtr(const std::string& name) : ResourcePtr(InternedName(name)) {}
    ResourcePtr(const InternedName& name)
    {
        if (ResourceDescriptor<T>* descriptor = FindDescriptor<T>(name))
            m_value = descriptor->Get();
    }

    T* Get() const { return m_value; }
    T* operator->() const { return m_value; }
    T& operator*() const { return *m_value; }
    explicit operator bool() const { return m_value != nullptr; }

private:
    T* m_value = nullptr;
};
} // namespace Brantle
