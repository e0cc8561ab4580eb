/*
 * Wraps a TaskList so that a whole sequence of tasks acts as one task inside another list.
 */
#include "Framework/SerialTask.h"

#include "Framework/TaskList.h"
#include "Framework/TimedTask.h"

namespace Brantle
{
SerialTask::SerialTask() : m_list(std::make_unique<TaskList>()) {}

SerialTask::SerialTask(Task* first) : SerialTask()
{
    AddTask(first);
}

SerialTask::SerialTask(Task* first, Task* second) : SerialTask()
{
    AddTask(first);
    AddTask(second);
}

SerialTask::~SerialTask() = default;

void SerialTask::AddTask(Task* task)
{
    m_list->Add(task);
}

Task* SerialTask::Clone() const
{
    auto clone = std::make_unique<SerialTask>();
    // If cloning the list throws, the unique_ptr frees the half-built serial task.
    clone->m_list.reset(m_list->Clone());
    return clone.release();
}

TaskStatus SerialTask::Update(Object* object, float dt)
{
    const float used = m_list->Update(object, dt);
    // Finishing with the children's used time lets the outer list pass on the rest: with dt 0.1
    // and 0.03 used, 0.07 is left.
    return m_list->IsRunning() ? TaskRunning : TaskStatus::FinishedAfter(used);
}

bool SerialTask::HandleMessage(Object* object, const Message& message)
{
    m_list->SendMessage(object, message);
    return m_list->IsRunning();
}

Task* DelayTask(float seconds, Task* task)
{
    return new SerialTask(new TimedTask(seconds), task);
}
} // namespace Brantle
