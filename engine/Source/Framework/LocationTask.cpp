#include "Framework/LocationTask.h"

#include "Framework/ILocation.h"
#include "Framework/Object.h"

#include <utility>

namespace Brantle
{
LocationTask::LocationTask(const Vector2<float>& to) : InterpolatingTask(0.0f, Immediate()), m_to(to) {}

LocationTask::LocationTask(const Vector2<float>& to, float duration)
    : InterpolatingTask(duration, Linear()), m_to(to)
{
}

LocationTask::LocationTask(const Vector2<float>& to, float duration, float smoothness)
    : InterpolatingTask(duration, Smooth(smoothness)), m_to(to)
{
}

LocationTask::LocationTask(const Vector2<float>& to, float duration,
                           std::shared_ptr<Interpolator> interpolator)
    : InterpolatingTask(duration, std::move(interpolator)), m_to(to)
{
}

LocationTask::LocationTask(float x, float y) : LocationTask(Vector2<float>(x, y)) {}

LocationTask::LocationTask(float x, float y, float duration) : LocationTask(Vector2<float>(x, y), duration) {}

LocationTask::LocationTask(float x, float y, float duration, float smoothness)
    : LocationTask(Vector2<float>(x, y), duration, smoothness)
{
}

LocationTask::LocationTask(float x, float y, float duration, std::shared_ptr<Interpolator> interpolator)
    : LocationTask(Vector2<float>(x, y), duration, std::move(interpolator))
{
}

LocationTask::LocationTask(int x, int y) : LocationTask(static_cast<float>(x), static_cast<float>(y)) {}

LocationTask::LocationTask(int x, int y, float duration)
    : LocationTask(static_cast<float>(x), static_cast<float>(y), duration)
{
}

LocationTask::LocationTask(int x, int y, float duration, float smoothness)
    : LocationTask(static_cast<float>(x), static_cast<float>(y), duration, smoothness)
{
}

LocationTask::LocationTask(int x, int y, float duration, std::shared_ptr<Interpolator> interpolator)
    : LocationTask(static_cast<float>(x), static_cast<float>(y), duration, std::move(interpolator))
{
}

Task* LocationTask::Clone() const
{
    return new LocationTask(m_to, GetDuration(), GetInterpolator());
}

TaskStatus LocationTask::Update(Object* object, float dt)
{
    ILocation& component = RequireComponent<ILocation>(
        object, "LocationTask applied to an object that does not implement ILocation");
    if (GetElapsed() == 0.0f)
        m_from = component.GetLocation();
    const TaskStatus status = TimedTask::Update(object, dt);
    component.SetLocation(Vector2<float>(Interpolate(m_from.x, m_to.x), Interpolate(m_from.y, m_to.y)));
    return status;
}
} // namespace Brantle
