/*
 * Implements the random pause: the delay is fixed at construction and compared with the update
 * time accumulated since.
 */
#include "Foundation/RandomDelayTask.h"

#include "Base/Random.h"

namespace Quillbeck
{
RandomDelayTask::RandomDelayTask(float minimum, float maximum)
    : m_delay(Brantle::RandomFloatInRange(minimum, maximum)), m_minimum(minimum), m_maximum(maximum)
{
}

Brantle::Task* RandomDelayTask::Clone() const
{
    return new RandomDelayTask(m_minimum, m_maximum);
}

Brantle::TaskStatus RandomDelayTask::Update(Brantle::Object*, float dt)
{
    m_elapsed += dt;
    if (m_elapsed < m_delay)
        return Brantle::TaskRunning;
    // Example: delay 1.0, elapsed 0.9 and dt 0.3 give elapsed 1.2, so FinishedAfter gets 0.1, the
    // part of dt spent waiting.
    return Brantle::TaskStatus::FinishedAfter(dt - (m_elapsed - m_delay));
}
} // namespace Quillbeck
