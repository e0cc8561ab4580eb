/*
 * Blends from toward to by the eased fraction that SmoothStep gives for the elapsed time.
 */
#include "Framework/SmoothInterpolator.h"

namespace Brantle
{
float SmoothInterpolator::Interpolate(float from, float to, float elapsed, float duration) const
{
    if (duration == 0.0f)
        return to;
    // Clamped, so late updates hold at the end value.
    if (elapsed > duration)
        elapsed = duration;
    const float difference = to - from;
    return from + difference * SmoothStep(elapsed, duration, m_smoothness);
}
} // namespace Brantle
