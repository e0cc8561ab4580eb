#include "Framework/Task.h"

namespace Brantle
{
TaskStatus Task::Update(Object*, float)
{
    return TaskFinished;
}

bool Task::HandleMessage(Object*, const Message&)
{
    return true;
}
} // namespace Brantle
