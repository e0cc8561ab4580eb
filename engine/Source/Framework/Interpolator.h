// An easing curve from one value to another over a duration. Interpolators
// hold no changing state, so one is shared (std::shared_ptr) between a task
// and its clones.
#pragma once

namespace Brantle
{
class Interpolator
{
public:
    virtual ~Interpolator() = default;
    // The value after elapsed of duration seconds.
    virtual float Interpolate(float from, float to, float elapsed, float duration) const = 0;
};

// The fraction of the way done after elapsed of duration, u = elapsed /
// duration clamped to [0, 1]: exponent 0 gives the classic smooth step
// 3u² - 2u³; a negative exponent e gives u^-e (starts slowly); a positive one
// gives 1 - (1 - u)^e (starts fast).
float SmoothStep(float elapsed, float duration, float exponent);
} // namespace Brantle
