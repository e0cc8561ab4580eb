// Stock IOrientation: angle 0 at first.
#pragma once

#include "Framework/IOrientation.h"

namespace Brantle
{
// SetOrientation stores the angle exactly as given, with no normalizing, so GetOrientation returns
// what was last set.
class OrientationComponent : public IOrientation
{
public:
    Angle GetOrientation() const override { return m_orientation; }
    void SetOrientation(Angle orientation) override { m_orientation = orientation; }
    virtual ~OrientationComponent() = default;

private:
    Angle m_orientation;
};
} // namespace Brantle
