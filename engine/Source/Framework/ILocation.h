// Component: a position on the screen.
#pragma once

#include "Base/Vector2.h"

namespace Brantle
{
class ILocation
{
public:
    virtual const Vector2<float>& GetLocation() const = 0;
    virtual void SetLocation(const Vector2<float>& location) = 0;

protected:
    // Components are bases of their object; nothing deletes through them.
    ~ILocation() = default;
};
} // namespace Brantle
