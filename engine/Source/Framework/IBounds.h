// Component: a screen rectangle; the location is its top-left corner. The
// object database uses Contains for hovering.
#pragma once

#include "Base/Rect.h"
#include "Framework/ILocation.h"

namespace Brantle
{
class IBounds : public ILocation
{
public:
    virtual const Rect<float>& GetBounds() const = 0;
    virtual void SetBounds(const Rect<float>& bounds) = 0;
    virtual bool Contains(float x, float y) const = 0;

protected:
    ~IBounds() = default;
};
} // namespace Brantle
