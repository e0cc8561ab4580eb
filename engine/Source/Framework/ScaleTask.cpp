#include "Framework/ScaleTask.h"

#include "Framework/IScale.h"
#include "Framework/Object.h"

#include <utility>

namespace Brantle
{
ScaleTask::ScaleTask(const Vector2<float>& to) : InterpolatingTask(0.0f, Immediate()), m_to(to) {}

ScaleTask::ScaleTask(const Vector2<float>& to, float duration)
    : InterpolatingTask(duration, Linear()), m_to(to)
{
}

ScaleTask::ScaleTask(const Vector2<float>& to, float duration, float smoothness)
    : InterpolatingTask(duration, Smooth(smoothness)), m_to(to)
{
}

ScaleTask::ScaleTask(const Vector2<float>& to, float duration, std::shared_ptr<Interpolator> interpolator)
    : InterpolatingTask(duration, std::move(interpolator)), m_to(to)
{
}

ScaleTask::ScaleTask(float x, float y) : ScaleTask(Vector2<float>(x, y)) {}

ScaleTask::ScaleTask(float x, float y, float duration) : ScaleTask(Vector2<float>(x, y), duration) {}

ScaleTask::ScaleTask(float x, float y, float duration, float smoothness)
    : ScaleTask(Vector2<float>(x, y), duration, smoothness)
{
}

ScaleTask::ScaleTask(float x, float y, float duration, std::shared_ptr<Interpolator> interpolator)
    : ScaleTask(Vector2<float>(x, y), duration, std::move(interpolator))
{
}

ScaleTask::ScaleTask(int x, int y) : ScaleTask(static_cast<float>(x), static_cast<float>(y)) {}

ScaleTask::ScaleTask(int x, int y, float duration)
    : ScaleTask(static_cast<float>(x), static_cast<float>(y), duration)
{
}

ScaleTask::ScaleTask(int x, int y, float duration, float smoothness)
    : ScaleTask(static_cast<float>(x), static_cast<float>(y), duration, smoothness)
{
}

ScaleTask::ScaleTask(int x, int y, float duration, std::shared_ptr<Interpolator> interpolator)
    : ScaleTask(static_cast<float>(x), static_cast<float>(y), duration, std::move(interpolator))
{
}

Task* ScaleTask::Clone() const
{
    return new ScaleTask(m_to, GetDuration(), GetInterpolator());
}

TaskStatus ScaleTask::Update(Object* object, float dt)
{
    IScale& component =
        RequireComponent<IScale>(object, "ScaleTask applied to an object that does not implement IScale");
    if (GetElapsed() == 0.0f)
        m_from = component.GetScale();
    const TaskStatus status = TimedTask::Update(object, dt);
    component.SetScale(Vector2<float>(Interpolate(m_from.x, m_to.x), Interpolate(m_from.y, m_to.y)));
    return status;
}
} // namespace Brantle
