// Small recording objects for the framework tests.
#pragma once

#include "Framework/ApplicationMode.h"
#include "Framework/ControlObject.h"
#include "Framework/DrawableObject.h"
#include "Framework/Message.h"
#include "Framework/Object.h"
#include "Framework/Task.h"

#include <functional>
#include <string>
#include <vector>

namespace FrameworkTest
{
using namespace Brantle;

// Everything the fakes see, in order, as "who:what" lines.
struct Journal
{
    // Entries stay in arrival order, so a test can compare the whole vector, or ask Has about one
    // entry when order does not matter.
    std::vector<std::string> lines;
    void Add(const std::string& line) { lines.push_back(line); }
    // Only an exact match of a whole entry counts, and repeated entries still give true. An empty
    // journal gives false.
    bool Has(const std::string& line) const
    {
        for (const std::string& entry : lines)
            if (entry == line)
                return true;
        return false;
    }
};

// Logs each update and message under its label. The hooks let a test act from inside Update or
// HandleMessage.
class FakeObject : public Object
{
public:
    FakeObject(Journal& journal, std::string label, InternedName name = InternedName(),
               InternedName type = InternedName())
        : m_journal(journal), m_label(std::move(label)), m_name(name), m_type(type)
    {
    }
    // Logs "label:deleted" when the object is destroyed, so a test can see when the object went
    // away. The journal is held by reference, so it must outlive the object.
    ~FakeObject() override { m_journal.Add(m_label + ":deleted"); }

    InternedName GetName() const override { return m_name; }
    InternedName GetTypeName() const override { return m_type; }
    // The update is logged before the hook runs, so anything the hook logs comes after
    // "label:update".
    void Update(float) override
    {
        m_journal.Add(m_label + ":update");
        if (onUpdate)
            onUpdate();
    }
    void HandleMessage(const Message& message) override
    {
        m_journal.Add(m_label + ":" + message.name.c_str());
        if (onMessage)
            onMessage(message);
    }

    std::function<void()> onUpdate;
    std::function<void(const Message&)> onMessage;

private:
    Journal& m_journal;
    std::string m_label;
    InternedName m_name;
    InternedName m_type;
};

class FakeDrawable : public DrawableObject
{
public:
    // The depth is public, so a test can change it after construction; GetDepth returns its
    // current value.
    FakeDrawable(Journal& journal, std::string label, float depth_)
        : depth(depth_), m_journal(journal), m_label(std::move(label))
    {
    }
    float GetDepth() const override { return depth; }
    void Draw() override { m_journal.Add(m_label + ":draw"); }

    float depth;

private:
    Journal& m_journal;
    std::string m_label;
};

// A control that records its input and answers as told.
class FakeControl : public ControlObject
{
public:
    // The control's name also serves as its label in the journal.
    FakeControl(Journal& journal, const char* name, float depth, Rect<float> bounds)
        : ControlObject(InternedName(name), depth), m_journal(journal), m_label(name)
    {
        SetBounds(bounds);
    }
    MessageResult KeyDown(int key) override { return Record("key" + std::to_string(key)); }
    MessageResult MouseMove(int, int) override { return Record("move"); }
    MessageResult MouseDown(MouseButton, int, int) override { return Record("down"); }
    MessageResult MouseUp(MouseButton, int, int) override { return Record("up"); }
    // A point hits unless shapeHole is set and returns true for it. For example, with shapeHole
    // set to x < 5, the point (3, 0) misses and (7, 0) hits.
    bool HitTestShape(int x, int y) const override { return !shapeHole || !shapeHole(x, y); }

    MessageResult answer = MessageResult::NotHandled;
    std::function<bool(int, int)> shapeHole;
    std::function<void()> onInput;

private:
    // The input is logged first, then onInput runs, then answer is returned. An onInput that
    // changes answer therefore changes this call's result.
    MessageResult Record(const std::string& what)
    {
        m_journal.Add(m_label + ":" + what);
        if (onInput)
            onInput();
        return answer;
    }

    Journal& m_journal;
    std::string m_label;
};

// A non-drawable object that takes input.
class FakeInputObject : public Object, public InputHandlerComponent
{
public:
    FakeInputObject(Journal& journal, std::string label) : m_journal(journal), m_label(std::move(label)) {}
    MessageResult KeyDown(int key) override
    {
        m_journal.Add(m_label + ":key" + std::to_string(key));
        return answer;
    }

    MessageResult answer = MessageResult::NotHandled;

private:
    Journal& m_journal;
    std::string m_label;
};

class FakeScreen : public ApplicationMode
{
public:
    explicit FakeScreen(Journal& journal) : ApplicationMode(ModeDrawKind::Opaque), m_journal(journal) {}
    // Logs "screen:" plus the message name. When GetObject finds the sender, ":" and the sender's
    // name are added, giving for example "screen:Click:ok".
    void HandleMessage(const Message& message) override
    {
        std::string line = std::string("screen:") + message.name.c_str();
        if (Object* sender = GetObject(message.sender))
            line += std::string(":") + sender->GetName().c_str();
        m_journal.Add(line);
    }

private:
    Journal& m_journal;
};

// A task that records its updates and messages and answers as told.
class FakeTask : public Task
{
public:
    // The status given here is returned by every Update without change. The default, TaskRunning,
    // keeps the task running.
    FakeTask(Journal& journal, std::string label, TaskStatus status = TaskRunning)
        : m_journal(journal), m_label(std::move(label)), m_status(status)
    {
    }
    ~FakeTask() override { m_journal.Add(m_label + ":deleted"); }
    TaskStatus Update(Object*, float) override
    {
        m_journal.Add(m_label + ":update");
        if (onUpdate)
            onUpdate();
        return m_status;
    }
    // Always reports the message as taken, after logging it.
    bool HandleMessage(Object*, const Message& message) override
    {
        m_journal.Add(m_label + ":" + message.name.c_str());
        return true;
    }

    std::function<void()> onUpdate;

private:
    Journal& m_journal;
    std::string m_label;
    TaskStatus m_status;
};
} // namespace FrameworkTest
