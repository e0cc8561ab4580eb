#include "Framework/TaskList.h"

#include "Framework/Task.h"

namespace Brantle
{
TaskList::TaskList() = default;

TaskList::~TaskList()
{
    CancelAll();
    Purge();
}

void TaskList::Add(Task* task)
{
    if (task)
        m_active.push_back(TaskEntry{EntryState::Active, std::unique_ptr<Task>(task)});
}

bool TaskList::IsRunning() const
{
    for (const TaskEntry& entry : m_active)
        if (entry.state == EntryState::Active)
            return true;
    return false;
}

void TaskList::CancelAll()
{
    for (TaskEntry& entry : m_done)
        entry.state = EntryState::Cancelled;
    for (TaskEntry& entry : m_active)
        entry.state = EntryState::Cancelled;
}

float TaskList::Update(Object* object, float dt)
{
    WalkGuard guard(*this);
    float used = 0.0f;
    // By index: a running task may add to this list, which can move the entries.
    for (std::size_t i = 0; i < m_active.size() && dt > 0.0f; ++i)
    {
        if (m_active[i].state != EntryState::Active)
            continue;
        Task* task = m_active[i].task.get();
        const TaskStatus status = task->Update(object, dt);
        used += status.timeUsed;
        dt -= status.timeUsed;
        if (status.status != 0)
            break;
        m_active[i].state = EntryState::Finished;
    }
    return used;
}

void TaskList::SendMessage(Object* object, const Message& message)
{
    WalkGuard guard(*this);
    for (std::size_t i = 0; i < m_active.size(); ++i)
    {
        if (m_active[i].state != EntryState::Active)
            continue;
        Task* task = m_active[i].task.get();
        if (!task->HandleMessage(object, message))
            m_active[i].state = EntryState::Finished;
    }
}

TaskList::WalkGuard::WalkGuard(TaskList& list) : m_list(list)
{
    ++m_list.m_walkDepth;
}

// Only the outermost walk purges: a task may send its object a message or
// update the list again from inside a walk, and the entries under a running
// walk must neither move nor be deleted.
TaskList::WalkGuard::~WalkGuard()
{
    if (--m_list.m_walkDepth == 0)
        m_list.Purge();
}

void TaskList::Purge()
{
    std::vector<TaskEntry> stillActive;
    for (TaskEntry& entry : m_active)
    {
        if (entry.state == EntryState::Finished)
            m_done.push_back(std::move(entry));
        else if (entry.state == EntryState::Active)
            stillActive.push_back(std::move(entry));
    }
    m_active = std::move(stillActive);
    std::erase_if(m_done, [](const TaskEntry& entry) { return entry.state == EntryState::Cancelled; });
}
} // namespace Brantle
