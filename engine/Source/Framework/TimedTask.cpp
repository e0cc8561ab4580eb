/*
 * Counts a pause and reports how much of the last dt it needed.
 */
#include "Framework/TimedTask.h"

namespace Brantle
{
Task* TimedTask::Clone() const
{
    return new TimedTask(m_duration);
}

TaskStatus TimedTask::Update(Object*, float dt)
{
    m_elapsed += dt;
    if (m_elapsed >= m_duration)
        return TaskStatus::FinishedAfter(dt - (m_elapsed - m_duration));
    return TaskRunning;
}
} // namespace Brantle
