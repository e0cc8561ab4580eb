// Moves an object (ILocation) from where it stands at the task's first update
// through a list of points on a uniform Catmull-Rom spline, over a duration
// along an easing curve. Each of the n segments (start to the first point,
// then point to point) takes 1/n of the duration whatever its length, and the
// curve passes through every point.
//
// The outer neighbours of the ends are given tangent points, or derived at the
// first update: the start and the last point then serve as their own.
//
// Throws at the first update, before moving anything: std::runtime_error
// "CatmullRomPathTask applied to an object that does not implement
// ILocation", and engine_error "CatmullRomPathTask has no path point" for an
// empty path.
#pragma once

#include "Base/Vector2.h"
#include "Framework/InterpolatingTask.h"

#include <memory>
#include <vector>

namespace Quillbeck
{
class CatmullRomPathTask : public Brantle::InterpolatingTask
{
public:
    using Point = Brantle::Vector2<float>;

    // Given tangent points: linear pace, smooth pace, or the given shared curve.
    CatmullRomPathTask(std::vector<Point> points, const Point& startTangent, const Point& endTangent,
                       float duration);
    CatmullRomPathTask(std::vector<Point> points, const Point& startTangent, const Point& endTangent,
                       float duration, float smoothness);
    CatmullRomPathTask(std::vector<Point> points, const Point& startTangent, const Point& endTangent,
                       float duration, std::shared_ptr<Brantle::Interpolator> interpolator);
    // Derived tangent points.
    CatmullRomPathTask(std::vector<Point> points, float duration);
    CatmullRomPathTask(std::vector<Point> points, float duration, float smoothness);
    CatmullRomPathTask(std::vector<Point> points, float duration,
                       std::shared_ptr<Brantle::Interpolator> interpolator);

    // The same form, points, tangent points, duration and shared curve.
    Brantle::Task* Clone() const override;
    Brantle::TaskStatus Update(Brantle::Object* object, float dt) override;

private:
    std::vector<Point> m_points;
    Point m_startTangent;
    Point m_endTangent;
    bool m_automaticEnds;
    // Start tangent, start, the points, end tangent: built at the first update.
    std::vector<Point> m_controls;
};
} // namespace Quillbeck
