// No transition: always the end value.
#pragma once

#include "Framework/Interpolator.h"

namespace Brantle
{
class ImmediateInterpolator : public Interpolator
{
public:
    float Interpolate(float, float to, float, float) const override { return to; }
};
} // namespace Brantle
