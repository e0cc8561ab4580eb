// Base of the tasks that move a value from where it is to a target over a
// duration along a shared easing curve. Derived kinds override Clone and
// Update; Interpolate() gives the value for the current elapsed time.
#pragma once

#include "Framework/Interpolator.h"
#include "Framework/TimedTask.h"

#include <memory>

namespace Brantle
{
class InterpolatingTask : public TimedTask
{
public:
    const std::shared_ptr<Interpolator>& GetInterpolator() const { return m_interpolator; }

protected:
    // A null interpolator jumps to the target (immediate).
    InterpolatingTask(float duration, std::shared_ptr<Interpolator> interpolator);

    float Interpolate(float from, float to) const
    {
        return m_interpolator->Interpolate(from, to, GetElapsed(), GetDuration());
    }

    // The curves of the four constructor forms every leaf task offers.
    static std::shared_ptr<Interpolator> Immediate();
    static std::shared_ptr<Interpolator> Linear();
    static std::shared_ptr<Interpolator> Smooth(float smoothness);

private:
    std::shared_ptr<Interpolator> m_interpolator;
};
} // namespace Brantle
