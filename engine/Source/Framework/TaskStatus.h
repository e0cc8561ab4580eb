// The result of one task update: finished or running, and how much of the
// frame time the task used. FLT_MAX means the rest of the frame is used up.
#pragma once

#include <cfloat>
#include <cstdint>

namespace Brantle
{
struct TaskStatus
{
    std::int32_t status; // 0 finished, 1 running
    float timeUsed;

    // Finished after using t seconds; the rest goes on to the next task of the list.
    static constexpr TaskStatus FinishedAfter(float t) { return TaskStatus{0, t}; }
};

inline constexpr TaskStatus TaskFinished{0, FLT_MAX};
inline constexpr TaskStatus TaskRunning{1, FLT_MAX};
} // namespace Brantle
