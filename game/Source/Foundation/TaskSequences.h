// Small helpers that put a cue point or a random delay before or after a
// task. Each returns a new SerialTask of two children, owned by the caller,
// and takes over the task given.
//
// A cue point appended after several objects' tasks makes their sequences
// meet once each has done its own work; a prepended one makes them start
// together. Cue points by name are CuePoint::GetCuePoint(name).
#pragma once

#include "Base/InternedName.h"

namespace Brantle
{
class CuePoint;
class SerialTask;
class Task;
} // namespace Brantle

namespace Quillbeck
{
// The task, then a CuePointTask on the cue point.
Brantle::SerialTask* AppendCuePoint(Brantle::Task* task, Brantle::CuePoint* cuePoint);
Brantle::SerialTask* AppendCuePoint(Brantle::Task* task, Brantle::InternedName cuePointName);

// A CuePointTask on the cue point, then the task (either argument order).
Brantle::SerialTask* PrependCuePoint(Brantle::CuePoint* cuePoint, Brantle::Task* task);
Brantle::SerialTask* PrependCuePoint(Brantle::InternedName cuePointName, Brantle::Task* task);
Brantle::SerialTask* PrependCuePoint(Brantle::Task* task, Brantle::CuePoint* cuePoint);
Brantle::SerialTask* PrependCuePoint(Brantle::Task* task, Brantle::InternedName cuePointName);

// A RandomDelayTask(minimum, maximum), then the task.
Brantle::SerialTask* PrependRandomDelay(float minimum, float maximum, Brantle::Task* task);
} // namespace Quillbeck
