#include "Base/Angle.h"

#include "Base/Log.h"

#include <cmath>

namespace Brantle
{
Angle Angle::FromDegrees(float degrees)
{
    return Angle(Pi / 180.0f * degrees);
}

float Angle::GetDegrees() const
{
    return 180.0f / Pi * m_radians;
}

Angle Angle::Normalized() const
{
    float value = m_radians;
    if (!std::isfinite(value))
    {
        BRANTLE_LOG("Angle: cannot normalise a non-finite angle, using 0\n");
        return Angle(0.0f);
    }
    // Huge magnitudes would take for ever to walk down in steps of 2π.
    if (std::fabs(value) > 64.0f * Pi)
        value = std::fmod(value, TwoPi);
    while (value < 0.0f)
        value += TwoPi;
    while (value > TwoPi)
        value -= TwoPi;
    return Angle(value);
}
} // namespace Brantle
