// A small piece of behaviour that runs on an object over several frames.
// Tasks are created on the heap and handed to a task list, which owns them.
#pragma once

#include "Framework/TaskStatus.h"

namespace Brantle
{
class Message;
class Object;

class Task
{
public:
    virtual ~Task() = default;
    // Advances by dt seconds on the object. The base finishes at once.
    virtual TaskStatus Update(Object* object, float dt);
    // True keeps the task, false finishes it. The base keeps it.
    virtual bool HandleMessage(Object* object, const Message& message);
};
} // namespace Brantle
