// Runs several child sequences side by side, each with the whole frame's dt.
// It finishes when every child has finished, or, with finishOnFirst, as soon
// as any one has; children still running then are deleted with the task
// unfinished. It hands on the largest time its children used, which is the
// whole frame whenever a child is still running.
//
// With no children, the wait-for-all kind finishes at its first update having
// used no time; the finish-on-first kind never finishes.
#pragma once

#include "Framework/Task.h"

#include <memory>
#include <vector>

namespace Brantle
{
class TaskList;

class ParallelTask : public Task
{
public:
    // The tasks given become children in argument order; the task owns them.
    explicit ParallelTask(bool finishOnFirst);
    ParallelTask(bool finishOnFirst, Task* first);
    ParallelTask(bool finishOnFirst, Task* first, Task* second);
    ~ParallelTask() override;

    // Adds a child sequence holding only this task.
    void AddTask(Task* task);
    // True while any child is still running.
    bool IsAnyRunning() const;

    // Clones of every child sequence from its start. Throws the engine_error
    // of a child that cannot be copied.
    Task* Clone() const override;
    TaskStatus Update(Object* object, float dt) override;
    // Passes the message to every child; false (finished) once the children
    // that must end have ended.
    bool HandleMessage(Object* object, const Message& message) override;

private:
    bool m_finishOnFirst;
    std::vector<std::unique_ptr<TaskList>> m_children;
};
} // namespace Brantle
