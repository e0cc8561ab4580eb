// Constant speed from the start value to the end value.
#pragma once

#include "Framework/Interpolator.h"

namespace Brantle
{
class LinearInterpolator : public Interpolator
{
public:
    // to when the duration is 0 or has passed.
    float Interpolate(float from, float to, float elapsed, float duration) const override;
};
} // namespace Brantle
