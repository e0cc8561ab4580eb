/*
 * Builds the volume fade on the interpolating task base and, on each update, writes the
 * interpolated volume to one sound manager slot, stopping the slot at the end when asked.
 */
#include "Framework/BASSSoundVolumeTask.h"

#include "Audio/BASSSoundManager.h"

#include <utility>

namespace Brantle
{
BASSSoundVolumeTask::BASSSoundVolumeTask(int slot, float to, bool stopAtEnd, float duration)
    : BASSSoundVolumeTask(slot, to, stopAtEnd, duration, Linear())
{
}

BASSSoundVolumeTask::BASSSoundVolumeTask(int slot, float to, bool stopAtEnd, float duration,
                                         std::shared_ptr<Interpolator> interpolator)
    : InterpolatingTask(duration, std::move(interpolator)), m_slot(slot), m_to(to), m_stopAtEnd(stopAtEnd)
{
}

Task* BASSSoundVolumeTask::Clone() const
{
    return new BASSSoundVolumeTask(m_slot, m_to, m_stopAtEnd, GetDuration(), GetInterpolator());
}

TaskStatus BASSSoundVolumeTask::Update(Object* object, float dt)
{
    // The start volume is read while elapsed time is still zero, before the base advances it, so a
    // clone also starts from the slot's volume at its own first update.
    if (GetElapsed() == 0.0f)
        m_from = BASSSoundManager::GetChannelVolume(m_slot);
    const TaskStatus status = TimedTask::Update(object, dt);
    // The final volume is written before any stop, so a stopped slot ends at the target.
    BASSSoundManager::SetChannelVolume(m_slot, Interpolate(m_from, m_to));
    if (m_stopAtEnd && status.IsFinished())
        BASSSoundManager::StopChannel(m_slot);
    return status;
}
} // namespace Brantle
