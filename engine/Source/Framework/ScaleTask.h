// Moves an object's scale (IScale) from wherever it is when the task starts
// to a target. Throws std::runtime_error at the first update when the object
// has no IScale.
#pragma once

#include "Base/Vector2.h"
#include "Framework/InterpolatingTask.h"

namespace Brantle
{
class ScaleTask : public InterpolatingTask
{
public:
    // At once (duration 0), linearly, along a smooth curve, or along the given curve.
    explicit ScaleTask(const Vector2<float>& to);
    ScaleTask(const Vector2<float>& to, float duration);
    ScaleTask(const Vector2<float>& to, float duration, float smoothness);
    ScaleTask(const Vector2<float>& to, float duration, std::shared_ptr<Interpolator> interpolator);
    ScaleTask(float x, float y);
    ScaleTask(float x, float y, float duration);
    ScaleTask(float x, float y, float duration, float smoothness);
    ScaleTask(float x, float y, float duration, std::shared_ptr<Interpolator> interpolator);
    ScaleTask(int x, int y);
    ScaleTask(int x, int y, float duration);
    ScaleTask(int x, int y, float duration, float smoothness);
    ScaleTask(int x, int y, float duration, std::shared_ptr<Interpolator> interpolator);

    // The same target, duration and shared curve; starts from wherever the
    // object is at the clone's first update.
    Task* Clone() const override;
    TaskStatus Update(Object* object, float dt) override;

private:
    Vector2<float> m_from;
    Vector2<float> m_to;
};
} // namespace Brantle
