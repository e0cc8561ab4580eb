/*
 * Runs child sequences side by side. AddTask wraps each task in its own TaskList. Update steps
 * every list with the same dt and returns the largest time any child used. HandleMessage forwards
 * a message to every list. Both then decide, by the finishOnFirst rule, whether the whole task has
 * ended.
 */
#include "Framework/ParallelTask.h"

#include "Framework/TaskList.h"

#include <algorithm>

namespace Brantle
{
ParallelTask::ParallelTask(bool finishOnFirst) : m_finishOnFirst(finishOnFirst) {}

ParallelTask::ParallelTask(bool finishOnFirst, Task* first) : ParallelTask(finishOnFirst)
{
    AddTask(first);
}

ParallelTask::ParallelTask(bool finishOnFirst, Task* first, Task* second) : ParallelTask(finishOnFirst)
{
    AddTask(first);
    AddTask(second);
}

ParallelTask::~ParallelTask() = default;

void ParallelTask::AddTask(Task* task)
{
    // A list per child gives Update and HandleMessage a running flag and a used-time figure to ask
    // of each child.
    auto list = std::make_unique<TaskList>();
    list->Add(task);
    m_children.push_back(std::move(list));
}

bool ParallelTask::IsAnyRunning() const
{
    return std::any_of(m_children.begin(), m_children.end(),
                       [](const std::unique_ptr<TaskList>& child) { return child->IsRunning(); });
}

Task* ParallelTask::Clone() const
{
    // The unique_ptr owns the partial copy, so if a child's Clone throws, the copies made so far
    // are deleted.
    auto clone = std::make_unique<ParallelTask>(m_finishOnFirst);
    for (const auto& child : m_children)
        clone->m_children.emplace_back(child->Clone());
    return clone.release();
}

TaskStatus ParallelTask::Update(Object* object, float dt)
{
    bool anyEnded = false;
    // Starting at 0 lets a task with no children, of the wait-for-all kind, finish having used no
    // time.
    float maxUsed = 0.0f;
    // By index: a child may add children while it runs.
    for (std::size_t i = 0; i < m_children.size(); ++i)
    {
        TaskList& child = *m_children[i];
        const float used = child.Update(object, dt);
        maxUsed = std::max(maxUsed, used);
        if (!child.IsRunning())
            anyEnded = true;
    }
    if (m_finishOnFirst)
        return anyEnded ? TaskStatus::FinishedAfter(maxUsed) : TaskRunning;
    return IsAnyRunning() ? TaskRunning : TaskStatus::FinishedAfter(maxUsed);
}

bool ParallelTask::HandleMessage(Object* object, const Message& message)
{
    bool anyEnded = false;
    for (std::size_t i = 0; i < m_children.size(); ++i)
    {
        TaskList& child = *m_children[i];
        child.SendMessage(object, message);
        if (!child.IsRunning())
            anyEnded = true;
    }
    // False marks this task finished. With finishOnFirst that is once any child ended during this
    // message; otherwise it is once no child is running.
    return m_finishOnFirst ? !anyEnded : IsAnyRunning();
}
} // namespace Brantle
