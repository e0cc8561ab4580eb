// An eased curve (see SmoothStep): exponent 0 eases in and out, a negative
// exponent starts slowly, a positive one starts fast.
#pragma once

#include "Framework/Interpolator.h"

namespace Brantle
{
class SmoothInterpolator : public Interpolator
{
public:
    explicit SmoothInterpolator(float smoothness) : m_smoothness(smoothness) {}

    // to when the duration is 0.
    float Interpolate(float from, float to, float elapsed, float duration) const override;

    float GetSmoothness() const { return m_smoothness; }

private:
    float m_smoothness;
};
} // namespace Brantle
