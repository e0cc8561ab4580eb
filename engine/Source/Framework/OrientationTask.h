// Turns an object (IOrientation) from wherever it points when the task starts
// to a target, the shorter way round: 350 degrees to 10 degrees turns forward
// by 20 degrees. Throws std::runtime_error at the first update when the object
// has no IOrientation.
#pragma once

#include "Base/Angle.h"
#include "Framework/InterpolatingTask.h"

namespace Brantle
{
class OrientationTask : public InterpolatingTask
{
public:
    // At once (duration 0), linearly, along a smooth curve, or along the given curve.
    explicit OrientationTask(Angle to);
    OrientationTask(Angle to, float duration);
    OrientationTask(Angle to, float duration, float smoothness);
    OrientationTask(Angle to, float duration, std::shared_ptr<Interpolator> interpolator);

    // The same target, duration and shared curve; starts from wherever the
    // object is at the clone's first update.
    Task* Clone() const override;
    TaskStatus Update(Object* object, float dt) override;

private:
    Angle m_from{};
    Angle m_to;
};
} // namespace Brantle
