// Runs its child tasks one after another, as a task list does, and finishes
// when the last one has finished, handing on the part of the frame it did not
// use. An empty serial task finishes at its first update having used no time.
#pragma once

#include "Framework/Task.h"

#include <memory>

namespace Brantle
{
class TaskList;

class SerialTask : public Task
{
public:
    // The tasks given are added in argument order; the serial task owns them.
    SerialTask();
    explicit SerialTask(Task* first);
    SerialTask(Task* first, Task* second);
    ~SerialTask() override;

    // Appends a child to the end of the sequence; the serial task owns it.
    void AddTask(Task* task);

    // The whole sequence again from its start. Throws the engine_error of a
    // child that cannot be copied.
    Task* Clone() const override;
    TaskStatus Update(Object* object, float dt) override;
    // Passes the message to the children; false (finished) once a message has
    // ended all of them.
    bool HandleMessage(Object* object, const Message& message) override;

private:
    std::unique_ptr<TaskList> m_list;
};

// A pause of the given seconds, then the task: a new SerialTask owned by the caller.
Task* DelayTask(float seconds, Task* task);
} // namespace Brantle
