/*
 * Eased fraction for smooth curves: clamps progress to [0, 1], then chooses the cubic or a power
 * curve by the exponent's sign.
 */
#include "Framework/Interpolator.h"

#include <cmath>

namespace Brantle
{
float SmoothStep(float elapsed, float duration, float exponent)
{
    float u = elapsed / duration;
    if (u < 0.0f)
        u = 0.0f;
    if (u > 1.0f)
        u = 1.0f;
    if (exponent == 0.0f)
        return (3.0f * u) * u - ((2.0f * u) * u) * u;
    if (exponent < 0.0f)
        return static_cast<float>(std::pow(static_cast<double>(u), -static_cast<double>(exponent)));
    return 1.0f - static_cast<float>(std::pow(static_cast<double>(1.0f - u), static_cast<double>(exponent)));
}
} // namespace Brantle
