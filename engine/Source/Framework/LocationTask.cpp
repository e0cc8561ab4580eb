/*
 * Update records the start position at elapsed zero. It then lets the timed base advance the clock
 * and the current value, and writes that value back to the object.
 */
#include "Framework/LocationTask.h"

#include "Framework/ILocation.h"
#include "Framework/Object.h"

namespace Brantle
{
Task* LocationTask::Clone() const
{
    return new LocationTask(GetTarget(), GetDuration(), GetInterpolator());
}

TaskStatus LocationTask::Update(Object* object, float dt)
{
    ILocation& component = RequireComponent<ILocation>(
        object, "LocationTask applied to an object that does not implement ILocation");
    // Tested before the base advances the clock, so the start is the position seen at the first
    // update.
    if (GetElapsed() == 0.0f)
        SetStart(component.GetLocation());
    const TaskStatus status = TimedTask::Update(object, dt);
    component.SetLocation(GetCurrent());
    return status;
}
} // namespace Brantle
