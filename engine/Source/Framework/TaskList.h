// An ordered, owning list of tasks run one after another. Within a frame a
// task that finishes early hands the rest of its dt to the next task, so a
// sequence of timed steps keeps exact time across frames.
//
// Finished tasks are kept (in finishing order) until the list is destroyed, so
// that Clone() can replay the whole sequence from its start. Cancelled tasks
// are deleted by the purge that ends Update and SendMessage.
//
// Re-entrancy: a task may add to its own list, cancel it, or send a message to
// its own object while the list is being walked. The purge is deferred until
// the outermost walk of the list ends, so no task is deleted while it runs.
// Destroying a list while it is being walked is not allowed.
//
// Exceptions from a task's Update or HandleMessage pass out unchanged; entries
// keep their states and the purge waits for the next call that completes.
//
// UI thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace Brantle
{
class Message;
class Object;
class Task;

class TaskList
{
public:
    TaskList();
    // Deletes every task still held.
    ~TaskList();
    TaskList(const TaskList&) = delete;
    TaskList& operator=(const TaskList&) = delete;

    // Appends a task; the list owns it from now on. Null is ignored.
    void Add(Task* task);
    // True while an added task has neither finished nor been cancelled.
    bool IsRunning() const;
    // Marks every task cancelled; they stop running at once and are deleted
    // at the next purge.
    void CancelAll();

    // Runs the tasks from the first active one while time is left: a task
    // that finishes hands dt minus its used time to the next one; a running
    // task stops the walk. Returns the seconds used (FLT_MAX when a task used
    // the rest of the frame). With dt <= 0 no task runs.
    float Update(Object* object, float dt);
    // Offers the message to every active task in order; a task answering
    // false is finished (the next one starts at the next Update).
    void SendMessage(Object* object, const Message& message);

    // A new list of clones of every finished and active task, in order, all
    // active again, owned by the caller. Throws the engine_error of the first
    // task that cannot be copied.
    TaskList* Clone() const;

    // Moves finished entries to the done sequence and deletes cancelled ones;
    // does nothing while the list is being walked.
    void Purge();

    // True while Update or SendMessage of this list is on the call stack.
    bool IsWalking() const { return m_walkDepth > 0; }

private:
    enum class EntryState : std::int32_t
    {
        Active = 0,
        Finished = 1,
        Cancelled = 2,
    };
    struct TaskEntry
    {
        EntryState state = EntryState::Active;
        std::unique_ptr<Task> task;
    };
    class WalkGuard;

    std::vector<TaskEntry> m_active;
    std::vector<TaskEntry> m_done;
    int m_walkDepth = 0;
};
} // namespace Brantle
