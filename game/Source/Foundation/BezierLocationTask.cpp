/*
 * Moves an object along a cubic Bezier curve. At an update with no elapsed time, it takes the
 * object's location as the start and turns the four points into polynomial coefficients. Each
 * update advances the task's timer, takes eased progress t in 0..1 and places the object at the
 * polynomial's value.
 */
#include "Foundation/BezierLocationTask.h"

#include "Framework/ILocation.h"
#include "Framework/Object.h"

#include <utility>

namespace Quillbeck
{
BezierLocationTask::BezierLocationTask(const Point& end, const Point& control1, const Point& control2,
                                       float duration)
    : InterpolatingTask(duration, Linear()), m_end(end), m_control1(control1), m_control2(control2)
{
}

BezierLocationTask::BezierLocationTask(const Point& end, const Point& control1, const Point& control2,
                                       float duration, float smoothness)
    : InterpolatingTask(duration, Smooth(smoothness)), m_end(end), m_control1(control1), m_control2(control2)
{
}

BezierLocationTask::BezierLocationTask(const Point& end, const Point& control1, const Point& control2,
                                       float duration, std::shared_ptr<Brantle::Interpolator> interpolator)
    : InterpolatingTask(duration, std::move(interpolator)), m_end(end), m_control1(control1),
      m_control2(control2)
{
}

Brantle::Task* BezierLocationTask::Clone() const
{
    // Only the points and duration are passed, so the clone gets the linear constructor.
    return new BezierLocationTask(m_end, m_control1, m_control2, GetDuration());
}

Brantle::TaskStatus BezierLocationTask::Update(Brantle::Object* object, float dt)
{
    Brantle::ILocation& location = RequireComponent<Brantle::ILocation>(
        object, "BezierLocationTask applied to an object that does not implement ILocation");
    // The coefficients are taken before TimedTask::Update advances the timer, while elapsed is
    // still 0.
    if (GetElapsed() == 0.0f)
    {
        m_start = location.GetLocation();
        // Expanding the Bezier form gives c = 3(P1 - P0), b = 3(P2 - P1) - c and a = P3 - P0 - c -
        // b. At t = 1 the sum a + b + c + start equals m_end.
        m_c = (m_control1 - m_start) * 3.0f;
        m_b = (m_control2 - m_control1) * 3.0f - m_c;
        m_a = m_end - m_start - m_c - m_b;
    }
    const Brantle::TaskStatus status = TimedTask::Update(object, dt);
    const float t = Interpolate(0.0f, 1.0f);
    location.SetLocation(m_a * (t * t * t) + m_b * (t * t) + m_c * t + m_start);
    return status;
}
} // namespace Quillbeck
