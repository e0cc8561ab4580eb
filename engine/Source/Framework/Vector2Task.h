// Base of the tasks that move a two-part value (a position, a scale) from
// wherever it is when the task starts to a target. It holds the constructor
// forms and the two ends; each kind reads and writes its own component.
#pragma once

#include "Base/Vector2.h"
#include "Framework/InterpolatingTask.h"

namespace Brantle
{
class Vector2Task : public InterpolatingTask
{
public:
    // At once (duration 0), linearly, along a smooth curve, or along the given curve.
    explicit Vector2Task(const Vector2<float>& to);
    Vector2Task(const Vector2<float>& to, float duration);
    Vector2Task(const Vector2<float>& to, float duration, float smoothness);
    Vector2Task(const Vector2<float>& to, float duration, std::shared_ptr<Interpolator> interpolator);
    Vector2Task(float x, float y);
    Vector2Task(float x, float y, float duration);
    Vector2Task(float x, float y, float duration, float smoothness);
    Vector2Task(float x, float y, float duration, std::shared_ptr<Interpolator> interpolator);
    Vector2Task(int x, int y);
    Vector2Task(int x, int y, float duration);
    Vector2Task(int x, int y, float duration, float smoothness);
    Vector2Task(int x, int y, float duration, std::shared_ptr<Interpolator> interpolator);

    // Each kind clones itself and moves its own component.
    Task* Clone() const override = 0;
    TaskStatus Update(Object* object, float dt) override = 0;

protected:
    const Vector2<float>& GetTarget() const { return m_to; }

    // Takes the start value at the first update; the value for the elapsed time after.
    void SetStart(const Vector2<float>& from) { m_from = from; }
    Vector2<float> GetCurrent() const
    {
        return Vector2<float>(Interpolate(m_from.x, m_to.x), Interpolate(m_from.y, m_to.y));
    }

private:
    Vector2<float> m_from;
    Vector2<float> m_to;
};
} // namespace Brantle
