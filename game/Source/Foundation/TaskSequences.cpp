/*
 * Builds two-step SerialTasks with new, pairing the given task with a fresh CuePointTask or
 * RandomDelayTask in the order each name states. Cue points come either by pointer or by name. The
 * task-first PrependCuePoint overloads only swap their arguments and forward to the cue-first
 * ones.
 */
#include "Foundation/TaskSequences.h"

#include "Framework/CuePointTask.h"
#include "Framework/SerialTask.h"
#include "Foundation/RandomDelayTask.h"

namespace Quillbeck
{
Brantle::SerialTask* AppendCuePoint(Brantle::Task* task, Brantle::CuePoint* cuePoint)
{
    return new Brantle::SerialTask(task, new Brantle::CuePointTask(cuePoint));
}

Brantle::SerialTask* AppendCuePoint(Brantle::Task* task, Brantle::InternedName cuePointName)
{
    return new Brantle::SerialTask(task, new Brantle::CuePointTask(cuePointName));
}

Brantle::SerialTask* PrependCuePoint(Brantle::CuePoint* cuePoint, Brantle::Task* task)
{
    return new Brantle::SerialTask(new Brantle::CuePointTask(cuePoint), task);
}

Brantle::SerialTask* PrependCuePoint(Brantle::InternedName cuePointName, Brantle::Task* task)
{
    return new Brantle::SerialTask(new Brantle::CuePointTask(cuePointName), task);
}

Brantle::SerialTask* PrependCuePoint(Brantle::Task* task, Brantle::CuePoint* cuePoint)
{
    // Argument order only; the cue point still runs first.
    return PrependCuePoint(cuePoint, task);
}

Brantle::SerialTask* PrependCuePoint(Brantle::Task* task, Brantle::InternedName cuePointName)
{
    return PrependCuePoint(cuePointName, task);
}

Brantle::SerialTask* PrependRandomDelay(float minimum, float maximum, Brantle::Task* task)
{
    // The delay bounds go to RandomDelayTask unchanged, and the task starts only after the delay.
    return new Brantle::SerialTask(new RandomDelayTask(minimum, maximum), task);
}
} // namespace Quillbeck
