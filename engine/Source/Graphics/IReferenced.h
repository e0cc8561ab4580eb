// The reference-count interface: a new object holds one reference, its
// creator's; AddRef takes another, Release gives one back and deletes the
// object when it was the last.
#pragma once

namespace Brantle::Graphics
{
class IReferenced
{
public:
    virtual void AddRef() = 0;
    virtual void Release() = 0;

protected:
    IReferenced() = default;
    virtual ~IReferenced() = default;
};
} // namespace Brantle::Graphics
