#include "Framework/Task.h"

#include "Base/EngineError.h"

#include <cxxabi.h>
#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>

namespace Brantle
{
namespace
{
std::string ClassName(const std::type_info& type)
{
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}
} // namespace

Task* Task::Clone() const
{
    ThrowCannotClone(__FILE__, __LINE__);
}

void Task::ThrowCannotClone(const char* file, int line) const
{
    throw engine_error(file, line, ClassName(typeid(*this)) + " does not implement Task::Clone.");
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
