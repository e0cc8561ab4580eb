// Moves an object's position (ILocation) from wherever it is when the task starts
// to a target. Throws std::runtime_error at the first update when the object
// has no ILocation.
#pragma once

#include "Base/Vector2.h"
#include "Framework/InterpolatingTask.h"

namespace Brantle
{
class LocationTask : public InterpolatingTask
{
public:
    // At once (duration 0), linearly, along a smooth curve, or along the given curve.
    explicit LocationTask(const Vector2<float>& to);
    LocationTask(const Vector2<float>& to, float duration);
    LocationTask(const Vector2<float>& to, float duration, float smoothness);
    LocationTask(const Vector2<float>& to, float duration, std::shared_ptr<Interpolator> interpolator);
    LocationTask(float x, float y);
    LocationTask(float x, float y, float duration);
    LocationTask(float x, float y, float duration, float smoothness);
    LocationTask(float x, float y, float duration, std::shared_ptr<Interpolator> interpolator);
    LocationTask(int x, int y);
    LocationTask(int x, int y, float duration);
    LocationTask(int x, int y, float duration, float smoothness);
    LocationTask(int x, int y, float duration, std::shared_ptr<Interpolator> interpolator);

    // The same target, duration and shared curve; starts from wherever the
    // object is at the clone's first update.
    Task* Clone() const override;
    TaskStatus Update(Object* object, float dt) override;

private:
    Vector2<float> m_from;
    Vector2<float> m_to;
};
} // namespace Brantle
