/*
 * Removes a non-null object and finishes, using the rest of the frame.
 */
#include "Framework/SelfDestructTask.h"

#include "Framework/Object.h"

namespace Brantle
{
TaskStatus SelfDestructTask::Update(Object* object, float)
{
    if (object)
        object->Remove();
    return TaskFinished;
}
} // namespace Brantle
