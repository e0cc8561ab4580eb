/*
 * Implements the turning task. The constructors only choose the curve. At its start, Update reads
 * the object's angle and shifts the target by a full turn where that gives the shorter way. Each
 * step then writes the angle interpolated between the two ends.
 */
#include "Framework/OrientationTask.h"

#include "Framework/IOrientation.h"
#include "Framework/Object.h"

#include <utility>

namespace Brantle
{
OrientationTask::OrientationTask(Angle to) : InterpolatingTask(0.0f, Immediate()), m_to(to) {}

OrientationTask::OrientationTask(Angle to, float duration) : InterpolatingTask(duration, Linear()), m_to(to)
{
}

OrientationTask::OrientationTask(Angle to, float duration, float smoothness)
    : InterpolatingTask(duration, Smooth(smoothness)), m_to(to)
{
}

OrientationTask::OrientationTask(Angle to, float duration, std::shared_ptr<Interpolator> interpolator)
    : InterpolatingTask(duration, std::move(interpolator)), m_to(to)
{
}

Task* OrientationTask::Clone() const
{
    // m_to may already be shifted by a full turn here; the clone normalizes it again at its own
    // first update.
    return new OrientationTask(m_to, GetDuration(), GetInterpolator());
}

TaskStatus OrientationTask::Update(Object* object, float dt)
{
    IOrientation& component = RequireComponent<IOrientation>(
        object, "OrientationTask applied to an object that does not implement IOrientation");
    // This is read while no time has elapsed, so the start is where the object points when the
    // task begins, not when it was made.
    if (GetElapsed() == 0.0f)
    {
        // Both ends in [0, 2π]; then the target moves by a full turn when that
        // makes the way shorter than half a turn.
        m_from = component.GetOrientation().Normalized();
        m_to = m_to.Normalized();
        // Example: from 350° to 10°. 350° − 180° = 170° is more than 10°, so the target becomes
        // 370°, and the object turns forward 20° rather than back 340°.
        if (m_from + Angle::Pi < m_to)
            m_to -= Angle::TwoPi;
        else if (m_from - Angle::Pi > m_to)
            m_to += Angle::TwoPi;
    }
    const TaskStatus status = TimedTask::Update(object, dt);
    component.SetOrientation(Angle(Interpolate(m_from.GetRadians(), m_to.GetRadians())));
    return status;
}
} // namespace Brantle
