// Everything that lives on a screen is an Object: it has a handle in its
// screen's object database, a main task list and any number of named task
// lists, and hooks for its name, type name, per-step update and messages.
// What an object can do beyond that comes from component bases (ILocation,
// IDrawable, IBounds ...), which the database finds by dynamic cast once, when
// the object is added.
//
// Lifecycle: the owner creates the object and hands it to
// ObjectDatabase::AddObject, which takes ownership and sends it "Add"; it is
// stepped every update while live; Remove() sends it "Remove" and it is
// deleted at the end of the next update (or with its screen, without "Remove").
// A removed object cannot be added again.
// Objects are touched only on the user-interface thread.
#pragma once

#include "Base/InternedName.h"
#include "Framework/ObjectHandle.h"

#include <map>
#include <memory>

namespace Brantle
{
class Message;
class Task;
class TaskList;

class Object
{
public:
    // Invalid handle, an empty main task list, no named lists.
    Object();
    // Deletes the main task list and every named list with their tasks.
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // Empty by default; a non-empty name enters the object in its database's
    // name map when it is added (the name must not change while it is live).
    virtual InternedName GetName() const;
    // Empty by default; a non-empty type name enters the object in its
    // database's type lists when it is added (must not change while live).
    virtual InternedName GetTypeName() const;
    // Called once per step, after the object's task lists.
    virtual void Update(float dt);
    // Called after the object's task lists have seen the message.
    virtual void HandleMessage(const Message& message);

    ObjectHandle GetHandle() const { return m_handle; }
    // For the object database only.
    void SetHandle(ObjectHandle handle) { m_handle = handle; }

    // The main list, then every named list in the map's order (by the name's
    // address), each with the full dt, then Update(dt).
    void Step(float dt);
    // The main list's tasks, then every named list's, then HandleMessage.
    void SendMessage(const Message& message);

    // Appends a task to the main list, which owns it from now on and runs its
    // tasks one after another.
    void AddTask(Task* task);
    // True while the main list still has a running task.
    bool HasTasks() const;
    // True while any named list has a running task.
    bool HasNamedTasks() const;
    // Cancels everything in the main list.
    void ClearTasks();
    // Cancels everything in the named list (creating it when missing) and adds
    // the task: a named list runs one sequence at a time, the new replacing the old.
    void SetNamedTask(InternedName list, Task* task);
    // Cancels everything in the named list (creating it when missing).
    void ClearNamedTask(InternedName list);

    // Leaves the current screen at the end of its next update; the object, its
    // tasks and components stay usable until then. Does nothing when no screen
    // is current or the current screen does not hold this object.
    void Remove();

private:
    TaskList& NamedList(InternedName list);

    ObjectHandle m_handle;
    std::unique_ptr<TaskList> m_tasks;
    std::map<InternedName, std::unique_ptr<TaskList>> m_namedTasks;
};
} // namespace Brantle
