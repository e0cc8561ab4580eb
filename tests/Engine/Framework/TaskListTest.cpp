#include "TaskTestSupport.h"

#include "Base/EngineError.h"
#include "Framework/CuePointTask.h"
#include "Framework/CurrentModeScope.h"
#include "Framework/Message.h"
#include "Framework/ObjectDatabase.h"
#include "Framework/RepeatingTask.h"
#include "Framework/SelfDestructTask.h"
#include "Framework/SerialTask.h"
#include "Framework/TaskList.h"
#include "Framework/TimedTask.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

using namespace TaskTest;

namespace
{
// Runs a callback at its first update, then behaves as the status it is
// given; answers messages with keepOnMessage.
class CallbackTask : public Task
{
public:
    explicit CallbackTask(std::function<void(Object*)> callback,
                          TaskStatus status = TaskStatus::FinishedAfter(0.0f), bool keepOnMessage = true)
        : m_callback(std::move(callback)), m_status(status), m_keepOnMessage(keepOnMessage)
    {
    }
    Task* Clone() const override { return new CallbackTask(m_callback, m_status, m_keepOnMessage); }
    TaskStatus Update(Object* object, float) override
    {
        if (!m_called)
        {
            m_called = true;
            m_callback(object);
        }
        return m_status;
    }
    bool HandleMessage(Object*, const Message&) override { return m_keepOnMessage; }

private:
    std::function<void(Object*)> m_callback;
    TaskStatus m_status;
    bool m_keepOnMessage;
    bool m_called = false;
};

// Answers every message with the given value.
class ListenerTask : public Probe
{
public:
    ListenerTask(Timeline& timeline, const char* name, bool keep) : Probe(timeline, name, 1.0f), m_keep(keep)
    {
    }
    bool HandleMessage(Object*, const Message&) override { return m_keep; }

private:
    bool m_keep;
};

const InternedName Poke("Poke");
} // namespace

TEST(TaskListTest, EmptyAndZeroTime)
{
    TaskList list;
    EXPECT_FALSE(list.IsRunning());
    EXPECT_EQ(list.Update(nullptr, 0.5f), 0.0f);

    Timeline t;
    list.Add(new Probe(t, "p"));
    list.Add(new Probe(t, "q"));
    EXPECT_TRUE(list.IsRunning());
    list.CancelAll();
    EXPECT_FALSE(list.IsRunning());
    // No task runs without time, but the purge still deletes what was cancelled.
    EXPECT_EQ(list.Update(nullptr, 0.0f), 0.0f);
    EXPECT_EQ(t.liveProbes, 0);
    EXPECT_EQ(t.log, "");
}

TEST(TaskListTest, MessagesFinishTasksWithoutStartingTheNext)
{
    Timeline t;
    TaskList list;
    list.Add(new ListenerTask(t, "first", false));
    list.Add(new Probe(t, "second"));
    list.SendMessage(nullptr, Message(Poke));
    EXPECT_EQ(t.log, "");
    EXPECT_TRUE(list.IsRunning());
    t.frame = 1;
    list.Update(nullptr, 0.1f);
    EXPECT_EQ(t.log, "second@1+0.100");
    EXPECT_FALSE(list.IsRunning());
    EXPECT_EQ(t.liveProbes, 2); // finished tasks are kept for cloning
}

TEST(TaskListTest, CloneReplaysTheWholeSequence)
{
    Timeline t;
    TaskList list;
    list.Add(new Probe(t, "a", 0.1f));
    list.Add(new Probe(t, "b", 0.1f));
    list.Add(new Probe(t, "c", 0.1f));
    list.Add(new Probe(t, "d"));
    t.frame = 1;
    list.Update(nullptr, 0.25f); // a and b finish, c is under way
    EXPECT_EQ(t.log, "a@1+0.150 b@1+0.050");

    std::unique_ptr<TaskList> clone(list.Clone());
    t.log.clear();
    t.frame = 2;
    clone->Update(nullptr, 0.35f);
    EXPECT_EQ(t.log, "a@2+0.250 b@2+0.150 c@2+0.050 d@2+0.050");

    // Cancelled tasks are not copied.
    clone->CancelAll();
    std::unique_ptr<TaskList> empty(clone->Clone());
    EXPECT_FALSE(empty->IsRunning());
}

TEST(TaskListTest, TasksThatCannotBeCopied)
{
    const std::pair<std::function<Task*()>, const char*> cases[] = {
        {[] { return new SelfDestructTask(); }, "Brantle::SelfDestructTask does not implement Task::Clone."},
        {[] { return new RepeatingTask(new TimedTask(1.0f)); },
         "Brantle::RepeatingTask does not implement Task::Clone."},
        {[] { return new CuePointTask(InternedName("CloneCue")); },
         "Brantle::CuePointTask does not implement Task::Clone."},
        {[] { return new Task(); }, "Brantle::Task does not implement Task::Clone."},
    };
    for (const auto& [make, message] : cases)
    {
        TaskList list;
        list.Add(new SerialTask(new TimedTask(1.0f), make()));
        try
        {
            delete list.Clone();
            ADD_FAILURE() << message;
        }
        catch (const engine_error& error)
        {
            EXPECT_STREQ(error.what(), message);
        }
    }
}

TEST(TaskListTest, ErrorsPassThroughAndStatesStay)
{
    Timeline t;
    TestObject object;
    int calls = 0;
    object.AddTask(new Probe(t, "before"));
    object.AddTask(new CallbackTask(
        [&](Object*)
        {
            ++calls;
            throw std::runtime_error("task failed");
        }));
    EXPECT_THROW(object.Step(0.1f), std::runtime_error);
    EXPECT_EQ(calls, 1);
    // The failed task was never marked finished; the list carries on afterwards.
    EXPECT_TRUE(object.HasTasks());
    object.ClearTasks();
    object.Step(0.1f);
    EXPECT_FALSE(object.HasTasks());
    EXPECT_EQ(t.liveProbes, 0);
}

// The cases below delete nothing that is still running; AddressSanitizer
// catches any purge that deletes a task under a walk.
TEST(TaskListTest, ATaskMayCancelItsListAndMessageItsObject)
{
    Timeline t;
    TestObject object;
    object.AddTask(new CallbackTask(
        [](Object* self)
        {
            self->ClearTasks();
            self->SendMessage(Message(Poke));
            self->Step(0.1f); // even a nested step of the same lists
        },
        TaskRunning));
    object.AddTask(new Probe(t, "cancelled"));
    object.Step(0.1f);
    EXPECT_FALSE(object.HasTasks());
    EXPECT_EQ(t.log, "");
    EXPECT_EQ(t.liveProbes, 0);
}

TEST(TaskListTest, ANamedTaskMayReplaceItself)
{
    Timeline t;
    TestObject object;
    const InternedName list("Motion");
    object.SetNamedTask(list, new SerialTask(new CallbackTask(
                                  [&](Object* self)
                                  {
                                      self->SetNamedTask(list, new Probe(t, "replacement"));
                                      self->SendMessage(Message(Poke));
                                  })));
    t.frame = 1;
    object.Step(0.1f);
    // The replacement was added during the walk and ran in the same frame.
    EXPECT_EQ(t.log, "replacement@1+0.100");
    EXPECT_FALSE(object.HasNamedTasks());
}

TEST(TaskListTest, AMessageFromInsideARepeatMayEndIt)
{
    Timeline t;
    TestObject object;
    int calls = 0;
    // The child's message ends the child, and with it the repeat, while both
    // are still updating; the repeat then swaps its round for a fresh one.
    object.AddTask(RepeatTask(new CallbackTask(
        [&](Object* self)
        {
            ++calls;
            self->SendMessage(Message(Poke));
        },
        TaskRunning, false)));
    object.AddTask(new Probe(t, "after"));
    t.frame = 1;
    object.Step(0.1f);
    t.frame = 2;
    object.Step(0.1f);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(t.log, "after@2+0.100");
}

TEST(TaskListTest, ARepeatStepsSafelyFromInsideItsRound)
{
    TestObject object;
    int calls = 0;
    object.AddTask(RepeatTask(new CallbackTask(
        [&](Object* self)
        {
            ++calls;
            self->Step(0.1f); // ends the round from inside it
        },
        TaskStatus::FinishedAfter(0.05f))));
    object.Step(0.1f);
    object.Step(0.1f);
    EXPECT_GE(calls, 2);
    EXPECT_TRUE(object.HasTasks());
}

TEST(TaskListTest, SelfDestructRemovesAtTheEndOfTheUpdate)
{
    Timeline t;
    ObjectDatabase database;
    CurrentModeScope current(&database);
    auto* object = new TestObject;
    const ObjectHandle handle = database.AddObject(object);
    object->AddTask(new SelfDestructTask());
    object->AddTask(new Probe(t, "later"));
    database.Update(0.1f);
    EXPECT_EQ(database.GetObject(handle), nullptr);
    EXPECT_EQ(t.log, "");
    EXPECT_EQ(t.liveProbes, 0);
}
