/*
 * Default task behaviour: no cloning, finishing at once, and staying alive on messages.
 */
#include "Framework/Task.h"

#include "Base/EngineError.h"
#include "Base/TypeName.h"

#include <typeinfo>

namespace Brantle
{
Task* Task::Clone() const
{
    ThrowCannotClone(__FILE__, __LINE__);
}

void Task::ThrowCannotClone(const char* file, int line) const
{
    // typeid of *this gives the dynamic type, so the message names the derived class.
    throw engine_error(file, line, DemangledTypeName(typeid(*this)) + " does not implement Task::Clone.");
}

TaskStatus Task::Update(Object*, float)
{
    return TaskFinished;
}

bool Task::HandleMessage(Object*, const Message&)
{
    return true;
}
} // namespace Brantle
