// Moves any float, reached through a pointer, from its value when the task
// starts to a target. The float must outlive the task; nothing is checked.
#pragma once

#include "Framework/InterpolatingTask.h"

namespace Brantle
{
class AnimatingTask : public InterpolatingTask
{
public:
    // At once (duration 0), linearly, along a smooth curve, or along the given curve.
    AnimatingTask(float* target, float to);
    AnimatingTask(float* target, float to, float duration);
    AnimatingTask(float* target, float to, float duration, float smoothness);
    AnimatingTask(float* target, float to, float duration, std::shared_ptr<Interpolator> interpolator);

    // The same target, end value, duration and shared curve.
    Task* Clone() const override;
    TaskStatus Update(Object* object, float dt) override;

private:
    float* m_target;
    float m_from = 0.0f;
    float m_to;
};
} // namespace Brantle
