#include "Framework/Object.h"

#include "Framework/Message.h"
#include "Framework/ObjectDatabase.h"
#include "Framework/TaskList.h"

namespace Brantle
{
Object::Object() : m_tasks(std::make_unique<TaskList>()) {}

Object::~Object() = default;

InternedName Object::GetName() const
{
    return InternedName();
}

InternedName Object::GetTypeName() const
{
    return InternedName();
}

void Object::Update(float) {}

void Object::HandleMessage(const Message&) {}

void Object::Step(float dt)
{
    // Every list gets the full dt; the time they report as used does not matter here.
    m_tasks->Update(this, dt);
    // A task may open another named list meanwhile; map iterators survive insertion.
    for (auto& [name, list] : m_namedTasks)
        list->Update(this, dt);
    Update(dt);
}

void Object::SendMessage(const Message& message)
{
    m_tasks->SendMessage(this, message);
    for (auto& [name, list] : m_namedTasks)
        list->SendMessage(this, message);
    HandleMessage(message);
}

void Object::AddTask(Task* task)
{
    m_tasks->Add(task);
}

bool Object::HasTasks() const
{
    return m_tasks->IsRunning();
}

bool Object::HasNamedTasks() const
{
    for (const auto& [name, list] : m_namedTasks)
        if (list->IsRunning())
            return true;
    return false;
}

void Object::ClearTasks()
{
    m_tasks->CancelAll();
}

void Object::SetNamedTask(InternedName list, Task* task)
{
    TaskList& tasks = NamedList(list);
    tasks.CancelAll();
    tasks.Add(task);
}

void Object::ClearNamedTask(InternedName list)
{
    NamedList(list).CancelAll();
}

void Object::Remove()
{
    // Handles are per database: only remove what the current screen really holds as this object.
    ObjectDatabase* database = ObjectDatabase::GetCurrent();
    if (database && database->GetObject(m_handle) == this)
        database->RemoveObject(m_handle);
}

TaskList& Object::NamedList(InternedName list)
{
    std::unique_ptr<TaskList>& tasks = m_namedTasks[list];
    if (!tasks)
        tasks = std::make_unique<TaskList>();
    return *tasks;
}
} // namespace Brantle
