// Runs its child sequence over and over: when the sequence has run through it
// is replaced by a clone of itself, which starts in the same frame with the
// time left. It never finishes by itself; it ends when its list is cancelled
// or when a message has ended all of its current children.
//
// The children must support Clone (the error is raised when the first round
// ends). A round that takes no time at all (only immediate steps, or no steps)
// is not repeated again in the same frame: the task reports running and the
// next round starts in the next frame.
//
// A repeating task itself cannot be cloned.
#pragma once

#include "Framework/Task.h"

#include <memory>

namespace Brantle
{
class TaskList;

class RepeatingTask : public Task
{
public:
    // The tasks given are added in argument order; the repeating task owns them.
    RepeatingTask();
    explicit RepeatingTask(Task* first);
    RepeatingTask(Task* first, Task* second);
    ~RepeatingTask() override;

    // Appends a child to the end of the current round's sequence.
    void AddTask(Task* task);

    // Always running.
    TaskStatus Update(Object* object, float dt) override;
    // Passes the message to the children; false (finished) once a message has
    // ended all of the current round's children.
    bool HandleMessage(Object* object, const Message& message) override;

private:
    std::unique_ptr<TaskList> m_list;
    // Whether the current round has used any time, over all its frames so far.
    bool m_roundUsedTime = false;
};

// The task, repeated for ever: a new RepeatingTask owned by the caller.
Task* RepeatTask(Task* task);
// A pause of the given seconds, then the task, over and over.
Task* RepeatTaskWithDelay(float seconds, Task* task);
} // namespace Brantle
