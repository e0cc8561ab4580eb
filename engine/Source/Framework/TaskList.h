// An ordered, owning list of tasks run one after the other. A task that
// finishes after using part of the frame hands the rest to the next task in
// the same update. Finished tasks are kept in a done sequence until the list
// is destroyed; cancelled ones are deleted at the next purge (the end of
// Update and SendMessage), so a task may cancel or extend its own list while
// it runs. An exception from a task passes out unchanged.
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

    // Appends the task; the list owns it from now on. A null task is ignored.
    void Add(Task* task);
    // True while an active task remains.
    bool IsRunning() const;
    // Cancels every task; they are deleted at the next purge.
    void CancelAll();
    // Runs the active tasks in order while time is left; returns the seconds used.
    float Update(Object* object, float dt);
    // Offers the message to every active task; a task answering false finishes.
    void SendMessage(Object* object, const Message& message);

private:
    enum class EntryState : std::int32_t
    {
        Active = 0,
        Finished = 1,
        Cancelled = 2,
    };
    struct TaskEntry
    {
        EntryState state;
        std::unique_ptr<Task> task;
    };

    // Purges when the outermost Update or SendMessage ends.
    class WalkGuard
    {
    public:
        explicit WalkGuard(TaskList& list);
        ~WalkGuard();

    private:
        TaskList& m_list;
    };

    void Purge();

    std::vector<TaskEntry> m_active;
    std::vector<TaskEntry> m_done;
    int m_walkDepth = 0;
};
} // namespace Brantle
