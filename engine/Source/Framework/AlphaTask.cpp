/*
 * Fades an object's IAlpha toward a target over the duration of the underlying timed task. Each
 * constructor picks an interpolator, and every Update reads the elapsed time after advancing it.
 */
#include "Framework/AlphaTask.h"

#include "Framework/IAlpha.h"
#include "Framework/Object.h"

#include <utility>

namespace Brantle
{
AlphaTask::AlphaTask(float to) : InterpolatingTask(0.0f, Immediate()), m_to(to) {}

AlphaTask::AlphaTask(float to, float duration) : InterpolatingTask(duration, Linear()), m_to(to) {}

AlphaTask::AlphaTask(float to, float duration, float smoothness)
    : InterpolatingTask(duration, Smooth(smoothness)), m_to(to)
{
}

AlphaTask::AlphaTask(float to, float duration, std::shared_ptr<Interpolator> interpolator)
    : InterpolatingTask(duration, std::move(interpolator)), m_to(to)
{
}

Task* AlphaTask::Clone() const
{
    return new AlphaTask(m_to, GetDuration(), GetInterpolator());
}

TaskStatus AlphaTask::Update(Object* object, float dt)
{
    IAlpha& component =
        RequireComponent<IAlpha>(object, "AlphaTask applied to an object that does not implement IAlpha");
    // The start is sampled before the timer advances, and it is sampled again on each update while
    // elapsed is still 0, for example after a dt of 0.
    if (GetElapsed() == 0.0f)
        m_from = component.GetAlpha();
    const TaskStatus status = TimedTask::Update(object, dt);
    // The alpha is written even on the update that ends the task, so it lands on the curve's end
    // value.
    component.SetAlpha(Interpolate(m_from, m_to));
    return status;
}
} // namespace Brantle
