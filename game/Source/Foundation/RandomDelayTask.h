// A pause of random length: the delay is drawn from [min, max) with the
// engine's quick random numbers when the task is made (user-interface thread).
// It finishes in the update in which its elapsed time reaches the delay and
// hands the rest of that update to the next task.
#pragma once

#include "Framework/Task.h"

namespace Quillbeck
{
class RandomDelayTask : public Brantle::Task
{
public:
    RandomDelayTask(float minimum, float maximum);

    // The same range with a newly drawn delay.
    Brantle::Task* Clone() const override;
    Brantle::TaskStatus Update(Brantle::Object* object, float dt) override;

    float GetDelay() const { return m_delay; }

private:
    float m_delay;
    float m_elapsed = 0.0f;
    float m_minimum;
    float m_maximum;
};
} // namespace Quillbeck
