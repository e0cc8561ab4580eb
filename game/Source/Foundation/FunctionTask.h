// FunctionTask<T>: runs a function of the object it is attached to once per
// update until the function reports the task finished. T is the class of that
// object; the function takes (T*, dt) and returns the task's status:
//
//     object->AddTask(new FunctionTask<Customer>(&Customer::WalkStep));  // TaskStatus WalkStep(float dt)
//     object->AddTask(new FunctionTask<Customer>(&Customer::CheckDone)); // TaskStatus CheckDone(): no frame
//     time
//
// An empty function finishes at once. Throws std::runtime_error
// "FunctionTask<T> applied to an object that is not a T" when the object is
// not a T (or is null).
#pragma once

#include "Base/TypeName.h"
#include "Framework/Task.h"

#include <functional>
#include <stdexcept>
#include <typeinfo>
#include <utility>

namespace Quillbeck
{
template <typename T> class FunctionTask : public Brantle::Task
{
public:
    using Function = std::function<Brantle::TaskStatus(T*, float)>;

    explicit FunctionTask(Function function) : m_function(std::move(function)) {}
    // A member that takes the frame time.
    explicit FunctionTask(Brantle::TaskStatus (T::*member)(float)) : m_function(member) {}
    // A member without the frame time.
    explicit FunctionTask(Brantle::TaskStatus (T::*member)())
        : m_function([member](T* object, float) { return (object->*member)(); })
    {
    }

    // A new task with a copy of the function.
    Brantle::Task* Clone() const override { return new FunctionTask(m_function); }

    Brantle::TaskStatus Update(Brantle::Object* object, float dt) override
    {
        if (!m_function)
            return Brantle::TaskFinished;
        T* self = dynamic_cast<T*>(object);
        if (!self)
        {
            const std::string type = Brantle::DemangledTypeName(typeid(T));
            throw std::runtime_error("FunctionTask<" + type + "> applied to an object that is not a " + type);
        }
        return m_function(self, dt);
    }

private:
    Function m_function;
};
} // namespace Quillbeck
