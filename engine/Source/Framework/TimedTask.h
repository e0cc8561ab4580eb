// A pause: runs for a fixed number of seconds, then finishes, handing the part
// of the last frame it did not need to the next task of its list.
#pragma once

#include "Framework/Task.h"

namespace Brantle
{
class TimedTask : public Task
{
public:
    explicit TimedTask(float duration) : m_duration(duration) {}

    // A new pause of the same duration, from its start.
    Task* Clone() const override;
    // Adds dt to the elapsed time; once it reaches the duration, finishes
    // after the part of dt needed to get there. A duration of 0 finishes at
    // the first update having used no time.
    TaskStatus Update(Object* object, float dt) override;

    float GetDuration() const { return m_duration; }
    float GetElapsed() const { return m_elapsed; }

private:
    float m_duration;
    float m_elapsed = 0.0f; // not clamped to the duration
};
} // namespace Brantle
