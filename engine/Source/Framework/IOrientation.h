// Component: a rotation.
#pragma once

#include "Base/Angle.h"

namespace Brantle
{
class IOrientation
{
public:
    virtual Angle GetOrientation() const = 0;
    virtual void SetOrientation(Angle orientation) = 0;

protected:
    // Protected, so code outside derived classes cannot delete an object through this interface.
    ~IOrientation() = default;
};
} // namespace Brantle
