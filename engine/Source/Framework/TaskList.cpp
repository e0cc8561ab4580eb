#include "Framework/TaskList.h"

#include "Framework/Task.h"

#include <algorithm>

namespace Brantle
{
// Counts nested walks of one list; the count also drops when a task throws.
class TaskList::WalkGuard
{
public:
    explicit WalkGuard(TaskList& list) : m_list(list) { ++m_list.m_walkDepth; }
    ~WalkGuard() { --m_list.m_walkDepth; }
    WalkGuard(const WalkGuard&) = delete;
    WalkGuard& operator=(const WalkGuard&) = delete;

private:
    TaskList& m_list;
};

TaskList::TaskList() = default;

TaskList::~TaskList() = default;

void TaskList::Add(Task* task)
{
    if (task)
        m_active.push_back(TaskEntry{EntryState::Active, std::unique_ptr<Task>(task)});
}

bool TaskList::IsRunning() const
{
    return std::any_of(m_active.begin(), m_active.end(),
                       [](const TaskEntry& entry) { return entry.state == EntryState::Active; });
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
    float used = 0.0f;
    {
        WalkGuard walk(*this);
        // By index: tasks may append to the list while it is walked, and the
        // entries added are reached in the same walk while time is left.
        for (std::size_t i = 0; i < m_active.size() && dt > 0.0f; ++i)
        {
            if (m_active[i].state != EntryState::Active)
                continue;
            Task* task = m_active[i].task.get();
            const TaskStatus status = task->Update(object, dt);
            used += status.timeUsed;
            dt -= status.timeUsed;
            if (status.IsRunning())
                break;
            // Finished even when the task cancelled its own list meanwhile.
            m_active[i].state = EntryState::Finished;
        }
    }
    Purge();
    return used;
}

void TaskList::SendMessage(Object* object, const Message& message)
{
    {
        WalkGuard walk(*this);
        for (std::size_t i = 0; i < m_active.size(); ++i)
        {
            if (m_active[i].state != EntryState::Active)
                continue;
            if (!m_active[i].task->HandleMessage(object, message))
                m_active[i].state = EntryState::Finished;
        }
    }
    Purge();
}

TaskList* TaskList::Clone() const
{
    auto clone = std::make_unique<TaskList>();
    for (const auto* sequence : {&m_done, &m_active})
    {
        for (const TaskEntry& entry : *sequence)
        {
            if (entry.state != EntryState::Cancelled && entry.task)
                clone->Add(entry.task->Clone());
        }
    }
    return clone.release();
}

void TaskList::Purge()
{
    if (m_walkDepth > 0)
        return;
    // The old sequence, destroyed on return, takes the cancelled tasks with
    // it once the list is consistent again.
    std::vector<TaskEntry> stillActive;
    stillActive.reserve(m_active.size());
    for (TaskEntry& entry : m_active)
    {
        if (entry.state == EntryState::Active)
            stillActive.push_back(std::move(entry));
        else if (entry.state == EntryState::Finished)
            m_done.push_back(std::move(entry));
    }
    m_active.swap(stillActive);
    std::erase_if(m_done, [](const TaskEntry& entry) { return entry.state == EntryState::Cancelled; });
}
} // namespace Brantle
