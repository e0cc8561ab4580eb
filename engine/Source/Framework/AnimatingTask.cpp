/*
 * Drives a float through a borrowed pointer from its value at the first update to m_to. The shape
 * comes from the interpolator chosen by the constructor. A clone writes to the same float.
 */
#include "Framework/AnimatingTask.h"

#include <utility>

namespace Brantle
{
AnimatingTask::AnimatingTask(float* target, float to)
    : InterpolatingTask(0.0f, Immediate()), m_target(target), m_to(to)
{
}

AnimatingTask::AnimatingTask(float* target, float to, float duration)
    : InterpolatingTask(duration, Linear()), m_target(target), m_to(to)
{
}

AnimatingTask::AnimatingTask(float* target, float to, float duration, float smoothness)
    : InterpolatingTask(duration, Smooth(smoothness)), m_target(target), m_to(to)
{
}

AnimatingTask::AnimatingTask(float* target, float to, float duration,
                             std::shared_ptr<Interpolator> interpolator)
    : InterpolatingTask(duration, std::move(interpolator)), m_target(target), m_to(to)
{
}

Task* AnimatingTask::Clone() const
{
    return new AnimatingTask(m_target, m_to, GetDuration(), GetInterpolator());
}

TaskStatus AnimatingTask::Update(Object* object, float dt)
{
    // Sampled before TimedTask::Update advances elapsed, so the first update starts from the
    // float's current value; a dt of 0 keeps elapsed at 0 and resamples next time.
    if (GetElapsed() == 0.0f)
        m_from = *m_target;
    // The status is taken first, so the write still happens on the final update.
    const TaskStatus status = TimedTask::Update(object, dt);
    *m_target = Interpolate(m_from, m_to);
    return status;
}
} // namespace Brantle
