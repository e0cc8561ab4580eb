/*
 * Tests how mouse events reach clickables and how HeldObject registries are kept. The fixture
 * makes its own screen database current for the whole test through a CurrentModeScope. Each
 * TestButton is added to that database and writes every handler call into journal as
 * "label:event", so most tests compare journal with the expected sequence. The clickable tests
 * check that a press goes to the active clickable with the highest depth under the point, and that
 * later moves and the release go to the held press. The HeldObject tests check that registries are
 * kept per database, ordered by address, dropped with their database and locked across threads.
 */
#include "Game/GameObjectFakes.h"

#include "Foundation/HeldObject.h"
#include "Framework/CurrentModeScope.h"
#include "Framework/ObjectDatabase.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <thread>

using namespace GameTest;
using Brantle::CurrentModeScope;
using Brantle::ObjectDatabase;

namespace
{
// Rects here are (x, y, width, height), so Square spans 0..10 on both axes: Inside (5, 5) hits it
// and Outside (50, 50) misses it.
const Rect<float> Square(0, 0, 10, 10);
const Vector2<float> Inside(5, 5);
const Vector2<float> Outside(50, 50);

// Members are built in declaration order, so journal exists before any button writes to it. The
// scope is destroyed first, ending its override before screen goes away.
class ClickableTest : public ::testing::Test
{
protected:
    // The button lives in the screen's database, like the game's clickables.
    TestButton* Add(const char* label, float depth, Rect<float> bounds = Square)
    {
        // The button is handed to the screen's database and the test keeps only a raw pointer;
        // after Remove, the database deletes it on its next Update.
        TestButton* button = new TestButton(journal, label, depth, bounds);
        screen.AddObject(button);
        return button;
    }

    std::vector<std::string> journal;
    ObjectDatabase screen;
    CurrentModeScope scope{&screen};
};

// A registry of its own, for plain registration tests.
struct Held : HeldObject<Held>
{
    // Passing false leaves the object out of every registry until Register is called.
    explicit Held(bool registerNow = true) : HeldObject<Held>(registerNow) {}
};
} // namespace

// "hidden" is not active and "elsewhere" does not cover Inside, so the press goes to "high" (5
// beats 2), and only that button hears it.
TEST_F(ClickableTest, TheHighestDepthTakesThePress)
{
    Add("low", 2.0f);
    Add("high", 5.0f);
    Add("hidden", 9.0f)->Hide();
    Add("elsewhere", 7.0f, Rect<float>(20, 20, 10, 10));

    EXPECT_TRUE(IClickable::DispatchMouseDown(Inside));
    EXPECT_EQ(journal, std::vector<std::string>{"high:press"});
}

TEST_F(ClickableTest, EqualDepthsGoToTheFirstInRegistryOrderAndMinusOneIsNeverFound)
{
    TestButton* a = Add("a", 3.0f);
    TestButton* b = Add("b", 3.0f);
    // The registry is ordered by address, so the first at equal depth is the lower address;
    // std::less gives a total order on pointers where < need not.
    IClickable* first = std::min<IClickable*>(a, b, std::less<IClickable*>());
    EXPECT_EQ(IClickable::FindTopmostAt(Inside), first);

    // Both buttons get negative depths, and the search finds neither, so the press is not
    // dispatched and nothing is written.
    a->SetDepth(-1.0f);
    b->SetDepth(-2.0f);
    EXPECT_EQ(IClickable::FindTopmostAt(Inside), nullptr);
    EXPECT_FALSE(IClickable::DispatchMouseDown(Inside));
    EXPECT_TRUE(journal.empty());
}

TEST_F(ClickableTest, DragOffAndBackThenRelease)
{
    TestButton* button = Add("button", 1.0f);
    EXPECT_TRUE(IClickable::DispatchMouseDown(Inside));
    // A move returns true only when it crosses the pressed button's edge and sends leave or enter;
    // a move that stays on one side sends nothing.
    EXPECT_FALSE(IClickable::DispatchMouseMove(Vector2<float>(6, 6))); // still over: nothing
    EXPECT_TRUE(IClickable::DispatchMouseMove(Outside));
    EXPECT_FALSE(IClickable::DispatchMouseMove(Vector2<float>(60, 60))); // still off: nothing
    EXPECT_TRUE(IClickable::DispatchMouseMove(Inside));
    EXPECT_TRUE(IClickable::DispatchMouseUp(Inside));
    EXPECT_EQ(journal,
              (std::vector<std::string>{"button:press", "button:leave", "button:enter", "button:click"}));
    EXPECT_EQ(IClickable::GetPressed(), nullptr);

    // Released while off: release-outside, and the handler's answer comes back.
    journal.clear();
    // answer is what the handlers return, and the dispatch passes it back; the press is still held
    // although the handler answered false.
    button->answer = false;
    EXPECT_FALSE(IClickable::DispatchMouseDown(Inside));
    EXPECT_EQ(IClickable::GetPressed(), button);
    IClickable::DispatchMouseMove(Outside);
    EXPECT_FALSE(IClickable::DispatchMouseUp(Outside));
    EXPECT_EQ(journal, (std::vector<std::string>{"button:press", "button:leave", "button:releaseOutside"}));
}

TEST_F(ClickableTest, TheReleaseEndsThePressBeforeTheClickHandlerRuns)
{
    TestButton* button = Add("button", 1.0f);
    TestButton* other = Add("other", 1.0f, Rect<float>(20, 20, 10, 10));
    // It starts as button, not null, so a null result shows the handler ran and found the press
    // already ended.
    IClickable* pressedDuringClick = button;
    // A handler that starts a press of its own keeps it.
    button->onClick = [&]
    {
        pressedDuringClick = IClickable::GetPressed();
        IClickable::SetPressed(other);
    };
    IClickable::DispatchMouseDown(Inside);
    EXPECT_TRUE(IClickable::DispatchMouseUp(Inside));
    EXPECT_EQ(pressedDuringClick, nullptr);
    EXPECT_EQ(IClickable::GetPressed(), other);
}

TEST_F(ClickableTest, MovesAndReleasesWithoutAPressSendNothing)
{
    Add("button", 1.0f);
    EXPECT_FALSE(IClickable::DispatchMouseMove(Inside));
    EXPECT_FALSE(IClickable::DispatchMouseUp(Inside));
    // A press that found nothing clears an earlier press too.
    IClickable::DispatchMouseDown(Inside);
    journal.clear();
    // This press finds no button, returns false and drops the earlier press, so the release at
    // Inside sends nothing.
    EXPECT_FALSE(IClickable::DispatchMouseDown(Outside));
    EXPECT_FALSE(IClickable::DispatchMouseUp(Inside));
    EXPECT_TRUE(journal.empty());
}

TEST_F(ClickableTest, HiddenWhilePressedStillGetsItsRelease)
{
    TestButton* button = Add("button", 1.0f);
    IClickable::DispatchMouseDown(Inside);
    // Hiding makes the button inactive for new presses, yet the press it already holds still ends
    // in a click.
    button->Hide();
    EXPECT_TRUE(IClickable::DispatchMouseUp(Inside));
    EXPECT_EQ(journal, (std::vector<std::string>{"button:press", "button:click"}));
}

TEST_F(ClickableTest, DestroyedWhilePressedLeavesNoPress)
{
    TestButton* button = Add("button", 1.0f);
    IClickable::DispatchMouseDown(Inside);
    button->Remove();
    // Removal takes effect on the database's Update; afterwards the pressed pointer must be null
    // so no later event reaches the deleted button.
    screen.Update(0.0f); // deletes it
    EXPECT_EQ(IClickable::GetPressed(), nullptr);
    EXPECT_FALSE(IClickable::DispatchMouseMove(Outside));
    EXPECT_FALSE(IClickable::DispatchMouseUp(Inside));
    EXPECT_EQ(journal, std::vector<std::string>{"button:press"});

    // Also when it was pressed by hand in a screen it never registered in.
    {
        // This button is never registered and is destroyed at the end of the block; its press must
        // still be dropped.
        auto stray = std::make_unique<TestButton>(journal, "stray", 1.0f, Square, false);
        IClickable::SetPressed(stray.get());
    }
    EXPECT_FALSE(IClickable::DispatchMouseUp(Inside));
}

TEST_F(ClickableTest, TheAdapterAnswersFromTheObject)
{
    TestButton* button = Add("button", 4.5f, Rect<float>(10, 20, 30, 40));
    const IClickable& clickable = *button;
    EXPECT_EQ(clickable.GetDepth(), 4.5f);
    EXPECT_TRUE(clickable.IsActive());
    EXPECT_TRUE(clickable.HitTest(Vector2<float>(10, 20)));
    EXPECT_FALSE(clickable.HitTest(Vector2<float>(40, 20)));
    // The button spans x 10..40 and y 20..60, and HitTest is false at x 40. The rect (35, 55, 10,
    // 10) overlaps it in (35, 55, 5, 5), and a rect starting at x 40 only touches it.
    EXPECT_TRUE(clickable.Overlaps(Rect<float>(35, 55, 10, 10)));
    EXPECT_FALSE(clickable.Overlaps(Rect<float>(40, 20, 10, 10)));
    EXPECT_EQ(clickable.GetOverlap(Rect<float>(35, 55, 10, 10)), Rect<float>(35, 55, 5, 5));
    EXPECT_EQ(clickable.GetOverlap(Rect<float>(100, 100, 1, 1)).width, 0.0f);
    button->Hide();
    EXPECT_FALSE(clickable.IsActive());
}

TEST_F(ClickableTest, BestDropTargetHasTheLongestOverlapActiveOrNot)
{
    // The choice goes by the longest side of the overlap, not by depth or activity, so the hidden
    // "wide" can win.
    TestButton* wide = Add("wide", 1.0f, Rect<float>(0, 0, 100, 5));
    TestButton* square = Add("square", 9.0f, Rect<float>(0, 0, 30, 30));
    Add("apart", 1.0f, Rect<float>(500, 500, 10, 10));
    wide->Hide();
    // Overlaps: wide 50 x 5 (longest side 50), square 30 x 20 (30).
    EXPECT_EQ(IClickable::FindBestDropTarget(Rect<float>(0, 0, 50, 20)), wide);
    // This rect starts at y 10, below wide's y range of 0..5, so only "square" overlaps it, by 20
    // x 20.
    EXPECT_EQ(IClickable::FindBestDropTarget(Rect<float>(0, 10, 20, 20)), square);
    EXPECT_EQ(IClickable::FindBestDropTarget(Rect<float>(200, 200, 5, 5)), nullptr);
}

TEST_F(ClickableTest, OnlyTheCurrentScreensClickablesAreSeen)
{
    Add("a", 1.0f);
    {
        ObjectDatabase other;
        // b is added to other unregistered and registered while other is current, so it joins
        // other's set rather than screen's.
        TestButton* b = new TestButton(journal, "b", 1.0f, Square, false);
        other.AddObject(b);
        {
            const CurrentModeScope onTop(&other);
            b->Register();
            // With other current only b is seen, although "a" also covers Inside in screen's set.
            EXPECT_TRUE(IClickable::DispatchMouseDown(Inside));
            EXPECT_TRUE(IClickable::DispatchMouseUp(Inside));
        }
        EXPECT_EQ(journal, (std::vector<std::string>{"b:press", "b:click"}));

        // The scope's end clears the override; the fixture's screen is current again.
        const CurrentModeScope back(&screen);
        journal.clear();
        EXPECT_TRUE(IClickable::DispatchMouseDown(Inside));
        EXPECT_EQ(journal, std::vector<std::string>{"a:press"});
    }
}

TEST(HeldObjectTest, RegisteringTwiceOrUnregisteringTwiceIsHarmless)
{
    ObjectDatabase screen;
    const CurrentModeScope scope(&screen);
    Held late(false);
    EXPECT_FALSE(late.IsRegistered());
    late.Unregister();
    late.Register();
    late.Register();
    EXPECT_TRUE(late.IsRegistered());
    // Register takes the current database as owner.
    EXPECT_EQ(late.GetOwnerId(), screen.GetId());
    // CurrentRegistry reads the current database's set, and OwnerRegistry reads the owner's set;
    // here they are the same.
    EXPECT_EQ(Held::CurrentRegistry(), std::vector<Held*>{&late});
    EXPECT_EQ(late.OwnerRegistry(), std::vector<Held*>{&late});
    late.Unregister();
    late.Unregister();
    EXPECT_TRUE(Held::CurrentRegistry().empty());
    EXPECT_TRUE(late.OwnerRegistry().empty());
}

TEST(HeldObjectTest, RegistriesAreOrderedByAddressAndKeptPerScreen)
{
    ObjectDatabase first;
    ObjectDatabase second;
    std::vector<std::unique_ptr<Held>> inFirst;
    {
        const CurrentModeScope scope(&first);
        for (int i = 0; i < 5; ++i)
            inFirst.push_back(std::make_unique<Held>());
    }
    std::unique_ptr<Held> inSecond;
    {
        const CurrentModeScope scope(&second);
        inSecond = std::make_unique<Held>();
        EXPECT_EQ(Held::CurrentRegistry(), std::vector<Held*>{inSecond.get()});
    }
    const std::vector<Held*> registry = Held::RegistryOf(&first);
    ASSERT_EQ(registry.size(), 5u);
    // Each of the five registered in first on construction, and RegistryOf returns them in address
    // order.
    EXPECT_TRUE(std::is_sorted(registry.begin(), registry.end(), std::less<Held*>()));

    // Unregistering reaches the owner's set whatever screen is current.
    const CurrentModeScope scope(&second);
    // Destruction unregisters from the owner, first, although second is current: first drops to 4
    // and second keeps its 1.
    inFirst[2].reset();
    EXPECT_EQ(Held::RegistryOf(&first).size(), 4u);
    EXPECT_EQ(Held::CurrentRegistry().size(), 1u);
}

TEST(HeldObjectTest, ASetGoesWithItsDatabaseAndLateLeaversFindItGone)
{
    // RegistryCount counts the sets of all databases, so the baseline is whatever earlier tests
    // left.
    const std::size_t before = Held::RegistryCount();
    std::unique_ptr<Held> outlives;
    {
        ObjectDatabase screen;
        const CurrentModeScope scope(&screen);
        outlives = std::make_unique<Held>();
        EXPECT_EQ(Held::RegistryCount(), before + 1);
    }
    // The set goes with its database even while an object registered in it is still alive.
    EXPECT_EQ(Held::RegistryCount(), before);

    // A new database, perhaps at the old address, starts with an empty set.
    ObjectDatabase next;
    EXPECT_TRUE(Held::RegistryOf(&next).empty());
    // The late destruction finds its set gone and changes no count.
    outlives.reset();
    EXPECT_EQ(Held::RegistryCount(), before);
}

// Sprite types register from the loading thread while the user-interface
// thread may visit other registries of the same kind.
TEST(HeldObjectTest, RegistrationFromAnotherThreadIsLocked)
{
    ObjectDatabase screen;
    const CurrentModeScope scope(&screen);
    // The loader waits for the first visit: a fast build could otherwise
    // finish loading before this thread looks at all.
    std::atomic<bool> visiting{false};
    std::atomic<bool> done{false};
    // The loader makes and destroys two objects 2000 times, each registering and unregistering in
    // screen's set while this thread reads that set.
    std::thread loader(
        [&]
        {
            while (!visiting)
                std::this_thread::yield();
            for (int i = 0; i < 2000; ++i)
            {
                Held held;
                Held other;
            }
            done = true;
        });
    std::size_t visits = 0;
    do
    {
        // At most two loader objects exist at once, so a read that sees 2 or fewer counts as a
        // visit.
        visits += Held::CurrentRegistry().size() <= 2 ? 1 : 0;
        // The first read releases the waiting loader.
        visiting = true;
    } while (!done);
    loader.join();
    EXPECT_GT(visits, 0u);
    // After join every loader object has been destroyed, so the set is empty.
    EXPECT_TRUE(Held::CurrentRegistry().empty());
}
