// The result of one task update: finished or still running, and how much of
// the frame's time the task consumed. FLT_MAX as the time means "the rest of
// the frame": nothing is left for a following task in this frame.
#pragma once

#include <cfloat>
#include <cstdint>

namespace Brantle
{
struct TaskStatus
{
    std::int32_t status = 0; // 0 finished, 1 still running
    float timeUsed = FLT_MAX;

    bool IsRunning() const { return status != 0; }
    bool IsFinished() const { return status == 0; }

    // Finished after t seconds; the rest of the frame goes to the next task of the list.
    static constexpr TaskStatus FinishedAfter(float t) { return TaskStatus{0, t}; }
};

// Finished, and the rest of this frame is used up: the next task starts next frame.
inline constexpr TaskStatus TaskFinished{0, FLT_MAX};
// Still running; the rest of this frame is used up.
inline constexpr TaskStatus TaskRunning{1, FLT_MAX};
} // namespace Brantle
