// Stock ILocation: a stored position, (0, 0) at first.
#pragma once

#include "Framework/ILocation.h"

namespace Brantle
{
class LocationComponent : public ILocation
{
public:
    const Vector2<float>& GetLocation() const override { return m_location; }
    void SetLocation(const Vector2<float>& location) override { m_location = location; }
    virtual ~LocationComponent() = default;

private:
    Vector2<float> m_location;
};
} // namespace Brantle
