/*
 * Tests the object database through a FakeScreen and FakeObjects that write each event as a text
 * line into one shared Journal, so each test checks the order of adds, updates, removals,
 * deletions, messages and draws by comparing those lines. Objects are handed to the screen as raw
 * new pointers, and the screen deletes them. RemoveObject only marks an object, which stops it
 * being found, walked or messaged; the delete itself happens at the end of the next Update or when
 * the database is destroyed. A handle packs a generation above the low 16 bits and a slot index
 * below them, so a reused slot gives a handle that differs from the old one.
 */
#include "FakeObjects.h"

#include "Base/EngineError.h"
#include "Base/Log.h"
#include "Framework/ConfirmCloseMessage.h"
#include "Framework/CurrentModeScope.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

using namespace FrameworkTest;

namespace
{
class ObjectDatabaseTest : public ::testing::Test
{
protected:
    // Returns a raw pointer whose object the screen owns once it is added; name and type go
    // straight to InternedName, and the tests that pass none treat the object as unnamed.
    FakeObject* Make(const std::string& label, const char* name = nullptr, const char* type = nullptr)
    {
        return new FakeObject(journal, label, InternedName(name), InternedName(type));
    }

    Journal journal;
    // Declared after journal because members are built in declaration order and the screen keeps a
    // reference to the journal it is given.
    FakeScreen screen{journal};
};
} // namespace

TEST(ObjectHandleTest, PacksGenerationAndIndex)
{
    // The default handle is all ones (-1), which is the invalid value. Make(1, 5) shifts
    // generation 1 above the low 16 bits and adds index 5, giving 0x10000 + 5 = 0x10005.
    // Generation 65535 still gives a valid handle.
    EXPECT_EQ(ObjectHandle().GetValue(), -1);
    EXPECT_EQ(ObjectHandle().GetGeneration(), -1);
    EXPECT_EQ(ObjectHandle::Make(1, 5).GetValue(), 0x10005);
    const ObjectHandle high = ObjectHandle::Make(65535, 7);
    EXPECT_EQ(high.GetGeneration(), 65535);
    EXPECT_EQ(high.GetIndex(), 7);
    EXPECT_FALSE(high.IsInvalid());
}

TEST_F(ObjectDatabaseTest, ReusedSlotsGetTheNextGeneration)
{
    std::vector<FakeObject*> objects;
    for (int i = 0; i < 6; ++i)
        objects.push_back(Make("o" + std::to_string(i)));
    for (FakeObject* object : objects)
        screen.AddObject(object);
    const ObjectHandle first = objects[5]->GetHandle();
    // Six fresh slots 0 to 5 all start at generation 0, so the handle of the sixth object is just
    // its index, 5.
    EXPECT_EQ(first.GetValue(), 5);

    screen.RemoveObject(first);
    // The removed object is deleted here, which frees slot 5. The next add takes that slot at
    // generation 1, and Make(1, 5) gives 0x10005.
    screen.Update(0.02f);
    FakeObject* next = Make("next");
    EXPECT_EQ(screen.AddObject(next).GetValue(), 0x10005);
    // The old handle does not reach the slot's new object.
    EXPECT_EQ(screen.GetObject(first), nullptr);
    EXPECT_EQ(screen.GetObject(next->GetHandle()), next);
}

TEST_F(ObjectDatabaseTest, GenerationWrapsFromAbove65535BackToOne)
{
    ObjectHandle handle;
    // Cycles a single slot through generations 0 to 65535, deleting the object each time. After
    // that the generation wraps to 1 rather than 0, so the next add returns Make(1, 0) and the
    // table still holds one slot.
    for (int generation = 0; generation <= 65535; ++generation)
    {
        handle = screen.AddObject(Make("cycle"));
        ASSERT_EQ(handle.GetGeneration(), generation);
        screen.RemoveObject(handle);
        screen.Update(0.0f);
    }
    journal.lines.clear();
    EXPECT_EQ(screen.AddObject(Make("wrapped")), ObjectHandle::Make(1, 0));
    EXPECT_EQ(screen.GetSlotCount(), 1u);
}

TEST_F(ObjectDatabaseTest, FreedSlotsAreReusedFirstInFirstOut)
{
    // Freed slots are reused in the order they were freed. Slot 2 was freed before slot 0, so the
    // next two adds take 2 and then 0. Only when no freed slot is left does the table append a new
    // slot, here 4.
    std::vector<ObjectHandle> handles;
    for (int i = 0; i < 4; ++i)
        handles.push_back(screen.AddObject(Make("o")));
    screen.RemoveObject(handles[2]);
    screen.Update(0.02f);
    screen.RemoveObject(handles[0]);
    screen.Update(0.02f);

    EXPECT_EQ(screen.AddObject(Make("a")).GetIndex(), 2);
    EXPECT_EQ(screen.AddObject(Make("b")).GetIndex(), 0);
    EXPECT_EQ(screen.AddObject(Make("c")).GetIndex(), 4);
}

TEST_F(ObjectDatabaseTest, TableGrowsByDoublingAndStopsBeforeHandlesRunOut)
{
    // The table starts with room for 256 slots and doubles to 512 at the 257th add. Filling it up
    // to ObjectDatabase::MaxSlots and then adding one more throws engine_error.
    EXPECT_EQ(screen.GetSlotCapacity(), 256u);
    for (int i = 0; i < 257; ++i)
        screen.AddObject(new Object());
    EXPECT_EQ(screen.GetSlotCount(), 257u);
    EXPECT_EQ(screen.GetSlotCapacity(), 512u);

    for (std::size_t i = screen.GetSlotCount(); i < ObjectDatabase::MaxSlots; ++i)
        screen.AddObject(new Object());
    EXPECT_THROW(screen.AddObject(new Object()), engine_error);
}

TEST_F(ObjectDatabaseTest, AddingTwiceKeepsOneEntry)
{
    // When the object is already live, AddObject returns its existing handle. The object appears
    // once in the type index, is updated once, and gets "Add" only once.
    FakeObject* object = Make("twice", "Twice", "Thing");
    const ObjectHandle handle = screen.AddObject(object);
    EXPECT_EQ(screen.AddObject(object), handle);
    EXPECT_EQ(screen.FindObjectsByType(InternedName("Thing")).size(), 1u);
    screen.Update(0.02f);
    EXPECT_EQ(std::count(journal.lines.begin(), journal.lines.end(), "twice:update"), 1);
    EXPECT_EQ(std::count(journal.lines.begin(), journal.lines.end(), "twice:Add"), 1);
}

TEST_F(ObjectDatabaseTest, ObjectAddedAgainBeforeItsDeletionIsRefusedAndStillDeleted)
{
    FakeObject* named = Make("named", "Phoenix", "Bird");
    FakeObject* plain = Make("plain");
    // Both objects are now pending removal. Adding either of them again throws engine_error, whose
    // text names the class and, only for the named object, its quoted name.
    const ObjectHandle namedHandle = screen.AddObject(named);
    const ObjectHandle plainHandle = screen.AddObject(plain);
    screen.RemoveObject(namedHandle);
    screen.RemoveObject(plainHandle);
    journal.lines.clear();

    const std::vector<std::pair<FakeObject*, std::string>> cases = {
        {named, "FrameworkTest::FakeObject \"Phoenix\" was added again while its removal is pending"},
        {plain, "FrameworkTest::FakeObject was added again while its removal is pending"},
    };
    for (const auto& [object, expected] : cases)
    {
        try
        {
            screen.AddObject(object);
            ADD_FAILURE() << "no error for " << expected;
        }
        catch (const engine_error& error)
        {
            EXPECT_NE(std::string(error.what()).find(expected), std::string::npos) << error.what();
        }
    }
    // Refused means untouched: no "Add", not found, deleted once at the end of the update.
    EXPECT_EQ(screen.FindObject(InternedName("Phoenix")), nullptr);
    EXPECT_TRUE(screen.FindObjectsByType(InternedName("Bird")).empty());
    EXPECT_EQ(screen.GetObject(namedHandle), nullptr);
    screen.Update(0.02f);
    screen.Update(0.02f);
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"named:deleted", "plain:deleted"}));
}

TEST_F(ObjectDatabaseTest, NamesAndTypesFindLiveObjects)
{
    FakeObject* earlier = Make("earlier", "Meter", "Gauge");
    FakeObject* later = Make("later", "meter", "Gauge");
    // Name look-up ignores case. "Meter" and "meter" are the same name, and the later add wins, so
    // the look-up finds the later object. The type list keeps the order in which objects were
    // added.
    screen.AddObject(earlier);
    screen.AddObject(later);
    EXPECT_EQ(screen.FindObject(InternedName("Meter")), later);
    EXPECT_EQ(screen.FindObjectsByType(InternedName("Gauge")),
              (std::list<ObjectHandle>{earlier->GetHandle(), later->GetHandle()}));

    // Removing the earlier one takes the name away, whichever object it pointed at.
    screen.RemoveObject(earlier->GetHandle());
    // Removing the earlier object dropped the name entry even though it pointed at the later
    // object. So "Meter" now finds nothing, while the later object stays live and typed.
    EXPECT_EQ(screen.FindObject(InternedName("Meter")), nullptr);
    EXPECT_EQ(screen.FindObjectsByType(InternedName("Gauge")), std::list<ObjectHandle>{later->GetHandle()});
    EXPECT_TRUE(screen.FindObjectsByType(InternedName("Unknown")).empty());

    screen.AddObject(Make("third", "Other", "Gauge"));
    // Removes every object of the type, and their names go with them, so "Other" is no longer
    // found either.
    screen.RemoveObjectsByType(InternedName("Gauge"));
    EXPECT_TRUE(screen.FindObjectsByType(InternedName("Gauge")).empty());
    EXPECT_EQ(screen.FindObject(InternedName("Other")), nullptr);

    screen.AddObject(Make("named", "Solo"));
    // RemoveObjectByName also ignores case and sends "Remove" to the object. A name nobody has is
    // ignored without an error.
    screen.RemoveObjectByName(InternedName("SOLO"));
    EXPECT_TRUE(journal.Has("named:Remove"));
    screen.RemoveObjectByName(InternedName("Nobody"));
}

TEST_F(ObjectDatabaseTest, RemovalDuringUpdateIsDeferredUntilEveryObjectStepped)
{
    FakeObject* self = Make("self");
    FakeObject* victim = Make("victim");
    FakeObject* last = Make("last");
    screen.AddObject(self);
    screen.AddObject(victim);
    screen.AddObject(last);
    // During its own update, self removes itself and victim, then removes itself a second time.
    // Both get "Remove" at once, and victim is skipped for the rest of the walk. Both are deleted
    // only after last has stepped, in the order they were removed, and the next Update steps only
    // last.
    self->onUpdate = [&]
    {
        self->Remove();
        screen.RemoveObject(victim->GetHandle());
        // Removing again does nothing.
        screen.RemoveObject(self->GetHandle());
    };
    journal.lines.clear();
    {
        // Self's Remove() goes through the current screen, so this scope must make this screen
        // current while Update runs.
        CurrentModeScope scope(&screen);
        screen.Update(0.02f);
    }
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"self:update", "self:Remove", "victim:Remove",
                                                       "last:update", "self:deleted", "victim:deleted"}));
    journal.lines.clear();
    screen.Update(0.02f);
    EXPECT_EQ(journal.lines, std::vector<std::string>{"last:update"});
}

TEST_F(ObjectDatabaseTest, RemovedObjectIsNoLongerFoundWalkedOrMessaged)
{
    FakeObject* gone = Make("gone", "Gone");
    const ObjectHandle handle = screen.AddObject(gone);
    screen.AddObject(Make("stay"));
    screen.RemoveObject(handle);
    journal.lines.clear();

    EXPECT_EQ(screen.GetObject(handle), nullptr);
    EXPECT_EQ(screen.FindObject(InternedName("Gone")), nullptr);
    unsigned cursor = 0;
    // The walk keeps its position in cursor between FirstLiveHandle and NextLiveHandle. It skips
    // the removed slot 0, starts at slot 1, and ends with an invalid handle.
    EXPECT_EQ(screen.FirstLiveHandle(cursor).GetIndex(), 1);
    EXPECT_TRUE(screen.NextLiveHandle(cursor).IsInvalid());
    // The removed object gets no message: only the screen and "stay" log "Ping".
    screen.SendMessage(Message(InternedName("Ping")));
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"screen:Ping", "stay:Ping"}));
}

TEST_F(ObjectDatabaseTest, MessagesGoToTheScreenThenEveryLiveObject)
{
    FakeObject* first = Make("first", "First");
    screen.AddObject(first);
    screen.AddObject(Make("second"));
    FakeObject* late = nullptr;
    // The screen handles the message first, and its line shows the sender's name. Then each live
    // object gets it in slot order. An object added by a handler gets "Add" at once and is still
    // reached at the end of this same walk. During the dispatch the screen is current, and after
    // it nothing is.
    first->onMessage = [&](const Message& message)
    {
        // Look-ups inside handlers find this screen's objects.
        EXPECT_EQ(ObjectDatabase::GetCurrent(), &screen);
        if (!late)
            screen.AddObject(late = Make("late"));
    };
    journal.lines.clear();
    screen.SendMessage(Message(InternedName("ButtonClick"), first->GetHandle()));
    EXPECT_EQ(journal.lines,
              (std::vector<std::string>{"screen:ButtonClick:First", "first:ButtonClick", "late:Add",
                                        "second:ButtonClick", "late:ButtonClick"}));
    EXPECT_EQ(ObjectDatabase::GetCurrent(), nullptr);
}

TEST_F(ObjectDatabaseTest, AnyReceiverCanCancelAClose)
{
    FakeObject* keeper = Make("keeper");
    // The receiver sees the message as const, yet Cancel() still works on it. The sender sees
    // IsCancelled() after SendMessage returns, and a new close message has an invalid sender.
    keeper->onMessage = [](const Message& message)
    {
        if (message.name == ConfirmCloseMessage::GetMessageName())
            static_cast<const ConfirmCloseMessage&>(message).Cancel();
    };
    screen.AddObject(keeper);
    ConfirmCloseMessage close;
    EXPECT_TRUE(close.sender.IsInvalid());
    screen.SendMessage(close);
    EXPECT_TRUE(close.IsCancelled());
}

TEST_F(ObjectDatabaseTest, DrawListIsSortedByDepthStablyAtEveryUpdate)
{
    auto* back = new FakeDrawable(journal, "back", 1);
    auto* front = new FakeDrawable(journal, "front", 5);
    auto* twinA = new FakeDrawable(journal, "twinA", 3);
    auto* twinB = new FakeDrawable(journal, "twinB", 3);
    screen.AddObject(front);
    screen.AddObject(twinA);
    screen.AddObject(back);
    screen.AddObject(twinB);
    screen.AddObject(Make("plain"));

    // Until the next update, drawables keep the order they were added in.
    journal.lines.clear();
    // Only drawables log draws; the plain object draws nothing. Before the first Update the draw
    // order is the order of adding.
    screen.Draw();
    EXPECT_EQ(journal.lines,
              (std::vector<std::string>{"front:draw", "twinA:draw", "back:draw", "twinB:draw"}));

    // Update sorts the draw list by depth, lowest first. The sort is stable, so the two depth-3
    // twins keep their add order: back (1), twinA (3), twinB (3), front (5).
    screen.Update(0.02f);
    journal.lines.clear();
    screen.Draw();
    EXPECT_EQ(journal.lines,
              (std::vector<std::string>{"back:draw", "twinA:draw", "twinB:draw", "front:draw"}));

    // A newcomer is drawn last, in front, until the next sort.
    screen.AddObject(new FakeDrawable(journal, "newcomer", 0));
    // Removing twinA takes it off the draw list at once. Back's new depth only counts at the next
    // sort, and the newcomer is drawn last until then. After that sort the order is newcomer 0,
    // twinB 3, front 5, back 9.
    back->depth = 9;
    screen.RemoveObject(twinA->GetHandle());
    journal.lines.clear();
    screen.Draw();
    EXPECT_EQ(journal.lines,
              (std::vector<std::string>{"back:draw", "twinB:draw", "front:draw", "newcomer:draw"}));
    screen.Update(0.02f);
    journal.lines.clear();
    screen.Draw();
    EXPECT_EQ(journal.lines,
              (std::vector<std::string>{"newcomer:draw", "twinB:draw", "front:draw", "back:draw"}));
}

TEST(ObjectDatabaseLifeTest, DestructionLogsAndDeletesWithoutRemoveMessages)
{
    Journal journal;
    Log::Capture capture;
    auto* screen = new FakeScreen(journal);
    // Slots: a is 0, b is 1, c is 2. Once b has been deleted, d reuses slot 1 at generation 1.
    screen->AddObject(new FakeObject(journal, "a"));
    const ObjectHandle b = screen->AddObject(new FakeObject(journal, "b"));
    screen->AddObject(new FakeObject(journal, "c"));
    screen->RemoveObject(b);
    screen->Update(0.0f);
    screen->AddObject(new FakeObject(journal, "d"));
    // Pending removal at destruction: deleted like the rest.
    screen->RemoveObject(ObjectHandle::Make(1, 1));
    journal.lines.clear();
    delete screen;

    // The final size of 3 counts a, c and d, d included although it is pending removal.
    // Destruction deletes in slot order a (0), d (1), c (2), and sends no "Remove" lines.
    EXPECT_TRUE(capture.Contains("Destroying ObjectDatabase (FrameworkTest::FakeScreen): Final Size = 3\n"))
        << capture.Text();
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"a:deleted", "d:deleted", "c:deleted"}));
}
