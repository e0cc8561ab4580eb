/*
 * Drives an object's IScale. The start scale is read at the first update, and each update then
 * writes back the interpolated scale.
 */
#include "Framework/ScaleTask.h"

#include "Framework/IScale.h"
#include "Framework/Object.h"

namespace Brantle
{
Task* ScaleTask::Clone() const
{
    return new ScaleTask(GetTarget(), GetDuration(), GetInterpolator());
}

TaskStatus ScaleTask::Update(Object* object, float dt)
{
    IScale& component =
        RequireComponent<IScale>(object, "ScaleTask applied to an object that does not implement IScale");
    // Elapsed is still 0 only before the first timed step, so the start is captured once.
    if (GetElapsed() == 0.0f)
        SetStart(component.GetScale());
    // The base advances the elapsed time before GetCurrent reads it.
    const TaskStatus status = TimedTask::Update(object, dt);
    component.SetScale(GetCurrent());
    return status;
}
} // namespace Brantle
