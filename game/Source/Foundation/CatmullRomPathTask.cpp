/*
 * Moves an object through a list of points on a uniform Catmull-Rom spline. At an update with no
 * elapsed time, it builds m_controls from the current location, the points and the two tangent
 * points. Each update advances the timer and maps eased progress onto 0..n for n points. The whole
 * part picks a segment and the fraction places the object on it. Progress at or past n pins the
 * object to the last point.
 */
#include "Foundation/CatmullRomPathTask.h"

#include "Base/EngineError.h"
#include "Framework/ILocation.h"
#include "Framework/Object.h"

#include <cmath>
#include <utility>

namespace Quillbeck
{
CatmullRomPathTask::CatmullRomPathTask(std::vector<Point> points, const Point& startTangent,
                                       const Point& endTangent, float duration)
    : CatmullRomPathTask(std::move(points), startTangent, endTangent, duration, Linear())
{
}

CatmullRomPathTask::CatmullRomPathTask(std::vector<Point> points, const Point& startTangent,
                                       const Point& endTangent, float duration, float smoothness)
    : CatmullRomPathTask(std::move(points), startTangent, endTangent, duration, Smooth(smoothness))
{
}

CatmullRomPathTask::CatmullRomPathTask(std::vector<Point> points, const Point& startTangent,
                                       const Point& endTangent, float duration,
                                       std::shared_ptr<Brantle::Interpolator> interpolator)
    : InterpolatingTask(duration, std::move(interpolator)), m_points(std::move(points)),
      m_startTangent(startTangent), m_endTangent(endTangent), m_automaticEnds(false)
{
}

CatmullRomPathTask::CatmullRomPathTask(std::vector<Point> points, float duration)
    : CatmullRomPathTask(std::move(points), duration, Linear())
{
}

CatmullRomPathTask::CatmullRomPathTask(std::vector<Point> points, float duration, float smoothness)
    : CatmullRomPathTask(std::move(points), duration, Smooth(smoothness))
{
}

CatmullRomPathTask::CatmullRomPathTask(std::vector<Point> points, float duration,
                                       std::shared_ptr<Brantle::Interpolator> interpolator)
    : InterpolatingTask(duration, std::move(interpolator)), m_points(std::move(points)), m_automaticEnds(true)
{
}

Brantle::Task* CatmullRomPathTask::Clone() const
{
    // A derived-tangent task is cloned in the derived form, so its tangents are taken again from
    // wherever the clone starts.
    if (m_automaticEnds)
        return new CatmullRomPathTask(m_points, GetDuration(), GetInterpolator());
    return new CatmullRomPathTask(m_points, m_startTangent, m_endTangent, GetDuration(), GetInterpolator());
}

Brantle::TaskStatus CatmullRomPathTask::Update(Brantle::Object* object, float dt)
{
    Brantle::ILocation& location = RequireComponent<Brantle::ILocation>(
        object, "CatmullRomPathTask applied to an object that does not implement ILocation");
    // The location check runs first, so a task on the wrong object reports that error even when
    // the path is also empty.
    if (m_points.empty())
        throw Brantle::engine_error(__FILE__, __LINE__, "CatmullRomPathTask has no path point");

    if (GetElapsed() == 0.0f)
    {
        const Point current = location.GetLocation();
        if (m_automaticEnds)
        {
            // With automatic ends, the start and the last point are their own outer neighbours,
            // which keeps the end segments from bending toward an outside point.
            m_startTangent = current;
            m_endTangent = m_points.back();
        }
        // Clearing lets the list be rebuilt at a later update with elapsed 0 instead of growing.
        m_controls.clear();
        // The list holds n points plus the start tangent, the current location and the end
        // tangent, so n + 3 entries. The largest segment, n - 1, reads up to index n + 2.
        m_controls.reserve(m_points.size() + 3);
        m_controls.push_back(m_startTangent);
        m_controls.push_back(current);
        m_controls.insert(m_controls.end(), m_points.begin(), m_points.end());
        m_controls.push_back(m_endTangent);
    }
    const Brantle::TaskStatus status = TimedTask::Update(object, dt);

    const std::size_t count = m_points.size();
    // Example with 3 points: u = 1.25 gives segment 1 and f = 0.25. q0..q3 are then the current
    // location and the first three points, so the object is a quarter of the way from the first
    // point to the second.
    float u = Interpolate(0.0f, static_cast<float>(count));
    if (!(u > 0.0f)) // an easing curve below its start (or NaN) stays at the start
        u = 0.0f;
    const float segment = std::floor(u);
    // u equal to n, at the end of the curve, takes the else branch and lands exactly on the last
    // point.
    if (segment < static_cast<float>(count))
    {
        const std::size_t k = static_cast<std::size_t>(segment);
        const float f = u - segment;
        const Point& q0 = m_controls[k];
        const Point& q1 = m_controls[k + 1];
        const Point& q2 = m_controls[k + 2];
        const Point& q3 = m_controls[k + 3];
        // At f = 0 this reduces to q1, and at f = 1 the q0, q1 and q3 terms cancel to leave q2, so
        // each segment joins its two points.
        const Point p = (q1 * 2.0f + (q2 - q0) * f + (q0 * 2.0f - q1 * 5.0f + q2 * 4.0f - q3) * (f * f) +
                         (q1 * 3.0f - q0 - q2 * 3.0f + q3) * (f * f * f)) *
                        0.5f;
        location.SetLocation(p);
    }
    else
        location.SetLocation(m_points.back());
    return status;
}
} // namespace Quillbeck
