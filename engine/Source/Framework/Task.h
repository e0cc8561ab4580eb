// A small piece of behaviour that runs on an object over several frames: a
// pause, a move, a fade, a sequence of such steps. Tasks are created with new
// and handed to a TaskList (or a composite task), which owns them from then on.
//
// UI thread only.
#pragma once

#include "Framework/TaskStatus.h"

#include <stdexcept>

namespace Brantle
{
class Message;
class Object;

class Task
{
public:
    Task() = default;
    virtual ~Task() = default;
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;

    // A new task of the same kind and settings in its starting state, owned by
    // the caller. Throws engine_error "<class> does not implement Task::Clone."
    // unless the kind supports copying.
    virtual Task* Clone() const;
    // Advances by dt seconds on the object. The base finishes at once (TaskFinished).
    virtual TaskStatus Update(Object* object, float dt);
    // Offers a message; false finishes the task. The base keeps the task (true).
    virtual bool HandleMessage(Object* object, const Message& message);

protected:
    // The engine_error of a task kind that cannot be copied.
    [[noreturn]] void ThrowCannotClone(const char* file, int line) const;

    // The component the task drives; throws std::runtime_error with the
    // message when the object lacks it. Needs Framework/Object.h where used.
    template <typename Component> static Component& RequireComponent(Object* object, const char* message)
    {
        auto* component = dynamic_cast<Component*>(object);
        if (!component)
            throw std::runtime_error(message);
        return *component;
    }
};
} // namespace Brantle
