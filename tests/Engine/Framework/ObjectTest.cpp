/*
 * Tests Object and its tasks, both on their own and inside screens. Step runs the main task list,
 * then the named task lists, then the object's own update, and messages reach tasks before the
 * object. ObjectPtr look-ups and Object::Remove act on ObjectDatabase::GetCurrent. That value
 * comes from the innermost CurrentModeScope, or else from the source installed with
 * SetCurrentModeSource.
 */
#include "FakeObjects.h"

#include "Framework/CurrentModeScope.h"
#include "Framework/ObjectPtr.h"

#include <gtest/gtest.h>

using namespace FrameworkTest;

TEST(ObjectTest, StepRunsMainListThenNamedListsThenUpdate)
{
    Journal journal;
    FakeObject object(journal, "obj");
    object.SetNamedTask(InternedName("fade"), new FakeTask(journal, "named"));
    // Added after the named task, yet the main list runs first.
    object.AddTask(new FakeTask(journal, "main"));
    object.Step(0.02f);
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"main:update", "named:update", "obj:update"}));
    EXPECT_TRUE(object.HasTasks());
    EXPECT_TRUE(object.HasNamedTasks());
}

TEST(ObjectTest, MessagesReachTasksBeforeTheObject)
{
    Journal journal;
    FakeObject object(journal, "obj");
    object.AddTask(new FakeTask(journal, "main"));
    object.SetNamedTask(InternedName("glow"), new FakeTask(journal, "named"));
    object.SendMessage(Message(InternedName("Ping")));
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"main:Ping", "named:Ping", "obj:Ping"}));
}

TEST(ObjectTest, NamedTaskReplacesTheListsSequenceOnly)
{
    Journal journal;
    FakeObject object(journal, "obj");
    object.SetNamedTask(InternedName("move"), new FakeTask(journal, "first"));
    object.SetNamedTask(InternedName("spin"), new FakeTask(journal, "beside"));
    object.Step(0.02f);
    journal.lines.clear();

    // Replacing "move" cancels and deletes the queued "first" before it runs, while the "spin"
    // list goes on.
    object.SetNamedTask(InternedName("move"), new FakeTask(journal, "second"));
    object.Step(0.02f);
    // The first is cancelled and deleted before the second ever runs; the other list goes on.
    EXPECT_TRUE(journal.Has("first:deleted"));
    EXPECT_FALSE(journal.Has("first:update"));
    EXPECT_TRUE(journal.Has("second:update"));
    EXPECT_TRUE(journal.Has("beside:update"));

    // The named lists are cleared by name; HasNamedTasks is checked after the following Step.
    object.ClearNamedTask(InternedName("move"));
    object.ClearNamedTask(InternedName("spin"));
    object.Step(0.02f);
    EXPECT_FALSE(object.HasNamedTasks());
    object.ClearTasks();
    EXPECT_FALSE(object.HasTasks());
}

TEST(ObjectTest, TaskMayMessageItsObjectAndCancelItsListWhileRunning)
{
    Journal journal;
    FakeObject object(journal, "obj");
    auto* task = new FakeTask(journal, "busy");
    // Busy clears its own list and queues next while its update is running. Next is already in the
    // list when Poke is sent, so it gets the message. Busy is deleted only once its update
    // returns, before the object's own update. Next finishes on its first update, which leaves the
    // list empty.
    task->onUpdate = [&]
    {
        object.ClearTasks();
        object.AddTask(new FakeTask(journal, "next", TaskStatus::FinishedAfter(0)));
        object.SendMessage(Message(InternedName("Poke")));
    };
    object.AddTask(task);
    object.Step(0.02f);
    // The running task outlives its own cancellation until its update returns.
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"busy:update", "next:Poke", "obj:Poke", "busy:deleted",
                                                       "obj:update"}));
    object.Step(0.02f);
    EXPECT_TRUE(journal.Has("next:update"));
    EXPECT_FALSE(object.HasTasks());
}

TEST(ObjectTest, RemoveAndObjectPtrGoThroughTheCurrentScreen)
{
    Journal journal;
    FakeScreen screen(journal);
    FakeScreen other(journal);
    auto* text = new FakeObject(journal, "label", InternedName("Title"));
    screen.AddObject(text);
    other.AddObject(new FakeObject(journal, "stranger"));

    {
        CurrentModeScope scope(&screen);
        // Name look-up ignores case and also checks the class, so "Title" asked for as FakeControl
        // gives null.
        EXPECT_EQ(ObjectPtr<FakeObject>(InternedName("title")).Get(), text);
        EXPECT_EQ(ObjectPtr<Object>(text->GetHandle()).Get(), text);
        // Same name, another class: null.
        EXPECT_TRUE(ObjectPtr<FakeControl>(InternedName("Title")).IsNull());
        EXPECT_FALSE(ObjectPtr<FakeObject>(InternedName("Missing")));
    }
    // No screen is current: nothing is found.
    EXPECT_TRUE(ObjectPtr<FakeObject>(InternedName("Title")).IsNull());

    {
        // Both objects have handle 0; only the current screen's own object may go.
        CurrentModeScope scope(&other);
        // The current screen is other, whose own object also has handle 0, so screen's text object
        // stays valid.
        text->Remove();
    }
    EXPECT_TRUE(screen.IsValid(text->GetHandle()));
    {
        CurrentModeScope scope(&screen);
        text->Remove();
    }
    EXPECT_FALSE(screen.IsValid(text->GetHandle()));
    EXPECT_TRUE(journal.Has("label:Remove"));
}

TEST(ObjectTest, CurrentScreenComesFromScopesThenTheInstalledSource)
{
    Journal journal;
    FakeScreen top(journal);
    FakeScreen below(journal);
    // While no scope is active, the installed source decides the current screen. Scopes stack over
    // it, and each one restores what was current before it. A null source leaves nothing current.
    ObjectDatabase::SetCurrentModeSource([&] { return static_cast<ObjectDatabase*>(&top); });
    EXPECT_EQ(ObjectDatabase::GetCurrent(), &top);
    {
        CurrentModeScope outer(&below);
        {
            CurrentModeScope inner(&top);
            EXPECT_EQ(ObjectDatabase::GetCurrent(), &top);
        }
        // Nested scopes hand the screen back to the outer one.
        EXPECT_EQ(ObjectDatabase::GetCurrent(), &below);
    }
    EXPECT_EQ(ObjectDatabase::GetCurrent(), &top);
    ObjectDatabase::SetCurrentModeSource(nullptr);
    EXPECT_EQ(ObjectDatabase::GetCurrent(), nullptr);
}
