/*
 * Ties a task to a cue point. The task registers when built, arrives on each Update and finishes
 * once every registered participant has arrived. It unregisters either on that finish or when it
 * is destroyed.
 */
#include "Framework/CuePointTask.h"

#include "Framework/CuePoint.h"

namespace Brantle
{
CuePointTask::CuePointTask(CuePoint* cuePoint) : m_cuePoint(cuePoint)
{
    if (m_cuePoint)
        m_cuePoint->Register(this);
}

// GetCuePoint creates the cue point when none exists, so registration still goes through the
// pointer constructor.
CuePointTask::CuePointTask(InternedName name) : CuePointTask(CuePoint::GetCuePoint(name)) {}

CuePointTask::~CuePointTask()
{
    if (m_cuePoint)
        m_cuePoint->Unregister(this);
}

TaskStatus CuePointTask::Update(Object*, float)
{
    if (!m_cuePoint)
        return TaskFinished;
    m_cuePoint->Arrive(this);
    if (!m_cuePoint->AllArrived())
        return TaskRunning;
    // Leaving may delete the cue point: forget it first.
    CuePoint* cuePoint = m_cuePoint;
    m_cuePoint = nullptr;
    cuePoint->Unregister(this);
    return TaskFinished;
}
} // namespace Brantle
