// Moves an object (ILocation) along a cubic Bezier curve from where it stands
// at the task's first update, pulled by two control points, to an end point,
// over a duration along an easing curve. Points are screen pixels.
//
// The curve starts at the first update that has elapsed time 0 (a first
// update of 0 seconds takes the start again at the next). Throws
// std::runtime_error "BezierLocationTask applied to an object that does not
// implement ILocation" at the first update on an object without a location.
#pragma once

#include "Base/Vector2.h"
#include "Framework/InterpolatingTask.h"

#include <memory>

namespace Quillbeck
{
class BezierLocationTask : public Brantle::InterpolatingTask
{
public:
    using Point = Brantle::Vector2<float>;

    // Linear pace, a smooth one of that smoothness, or the given shared curve.
    BezierLocationTask(const Point& end, const Point& control1, const Point& control2, float duration);
    BezierLocationTask(const Point& end, const Point& control1, const Point& control2, float duration,
                       float smoothness);
    BezierLocationTask(const Point& end, const Point& control1, const Point& control2, float duration,
                       std::shared_ptr<Brantle::Interpolator> interpolator);

    // The same points and duration at a linear pace, whatever pace this task has.
    Brantle::Task* Clone() const override;
    Brantle::TaskStatus Update(Brantle::Object* object, float dt) override;

private:
    Point m_start;
    Point m_end;
    Point m_control1;
    Point m_control2;
    // The curve is a t^3 + b t^2 + c t + start.
    Point m_a;
    Point m_b;
    Point m_c;
};
} // namespace Quillbeck
