/*
 * Linear blend with elapsed capped at duration. From 10 to 20 after 1 of 4 seconds gives 12.5.
 */
#include "Framework/LinearInterpolator.h"

namespace Brantle
{
float LinearInterpolator::Interpolate(float from, float to, float elapsed, float duration) const
{
    if (duration == 0.0f)
        return to;
    if (elapsed > duration)
        elapsed = duration;
    const float difference = to - from;
    const float ratio = elapsed / duration;
    return from + difference * ratio;
}
} // namespace Brantle
