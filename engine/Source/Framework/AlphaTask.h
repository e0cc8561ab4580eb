// Moves an object's opacity (IAlpha) from wherever it is when the task starts
// to a target. Throws std::runtime_error at the first update when the object
// has no IAlpha.
#pragma once

#include "Framework/InterpolatingTask.h"

namespace Brantle
{
class AlphaTask : public InterpolatingTask
{
public:
    // At once (duration 0), linearly, along a smooth curve, or along the given curve.
    explicit AlphaTask(float to);
    AlphaTask(float to, float duration);
    AlphaTask(float to, float duration, float smoothness);
    AlphaTask(float to, float duration, std::shared_ptr<Interpolator> interpolator);

    // The same target, duration and shared curve; starts from wherever the
    // object is at the clone's first update.
    Task* Clone() const override;
    TaskStatus Update(Object* object, float dt) override;

private:
    float m_from{};
    float m_to;
};
} // namespace Brantle
