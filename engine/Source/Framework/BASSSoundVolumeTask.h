// Fades a sound manager channel slot linearly from the volume it has at the
// task's first update to a target over a duration, optionally stopping the
// slot when the fade ends (the level fades its music out this way). The task
// does not check what the slot plays: a slot stopped and reused meanwhile is
// faded all the same.
#pragma once

#include "Framework/InterpolatingTask.h"

namespace Brantle
{
class BASSSoundVolumeTask : public InterpolatingTask
{
public:
    BASSSoundVolumeTask(int slot, float to, bool stopAtEnd, float duration);

    // The same slot, target, stop flag, duration and shared curve, from its start.
    Task* Clone() const override;
    // Sets the slot's volume for the elapsed time (held at the target after the
    // duration); stops the slot in the update that finishes when asked to.
    TaskStatus Update(Object* object, float dt) override;

private:
    BASSSoundVolumeTask(int slot, float to, bool stopAtEnd, float duration,
                        std::shared_ptr<Interpolator> interpolator);

    int m_slot;
    float m_from = 0.0f;
    float m_to;
    bool m_stopAtEnd;
};
} // namespace Brantle
