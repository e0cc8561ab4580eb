#include "Framework/RepeatingTask.h"

#include "Framework/SerialTask.h"
#include "Framework/TaskList.h"

namespace Brantle
{
RepeatingTask::RepeatingTask() : m_list(std::make_unique<TaskList>()) {}

RepeatingTask::RepeatingTask(Task* first) : RepeatingTask()
{
    AddTask(first);
}

RepeatingTask::RepeatingTask(Task* first, Task* second) : RepeatingTask()
{
    AddTask(first);
    AddTask(second);
}

RepeatingTask::~RepeatingTask() = default;

void RepeatingTask::AddTask(Task* task)
{
    m_list->Add(task);
}

TaskStatus RepeatingTask::Update(Object* object, float dt)
{
    for (;;)
    {
        const float used = m_list->Update(object, dt);
        if (used > 0.0f)
            m_roundUsedTime = true;
        if (!m_list->IsRunning())
        {
            // A nested update (a child stepping its own object) leaves the
            // swap to the outer one, which is still walking the old round.
            if (m_list->IsWalking())
                break;
            // The round has run through: the next one replays it from the start.
            m_list.reset(m_list->Clone());
            const bool roundUsedTime = m_roundUsedTime;
            m_roundUsedTime = false;
            // A round that took no time would repeat without end in this frame.
            if (!roundUsedTime)
                break;
        }
        dt -= used;
        if (!(dt > 0.0f))
            break;
    }
    return TaskRunning;
}

bool RepeatingTask::HandleMessage(Object* object, const Message& message)
{
    m_list->SendMessage(object, message);
    return m_list->IsRunning();
}

Task* RepeatTask(Task* task)
{
    return new RepeatingTask(task);
}

Task* RepeatTaskWithDelay(float seconds, Task* task)
{
    return RepeatTask(DelayTask(seconds, task));
}
} // namespace Brantle
