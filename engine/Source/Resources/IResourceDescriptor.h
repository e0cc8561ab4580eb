// A loaded resource as the resource manager keeps it: its group and its name.
// The typed value lives in ResourceDescriptor<T>.
#pragma once

#include "Base/InternedName.h"

#include <string>

namespace Brantle
{
class IResourceDescriptor
{
public:
    virtual ~IResourceDescriptor() = default;
    // The group the resource came from, exactly as given to Load (no ".xml").
    virtual std::wstring GetFile() const = 0;
    virtual InternedName GetName() const = 0;
};
} // namespace Brantle
