/*
 * Checks how FakeScreen routes mouse, key and hover input among the objects added to it. Each fake
 * appends "name:event" lines to a shared Journal, and the tests compare those lines in order. The
 * fixture builds a fixed scene, runs one update, then clears the journal, so each test starts with
 * an empty record. The tests cover mouse buttons, capture, key focus, hover enter and leave, shape
 * holes, and objects removed mid-dispatch.
 */
#include "FakeObjects.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

using namespace FrameworkTest;

namespace
{
// Three overlapping controls: "back" (depth 1) covers the whole area, "front"
// (depth 5) its left half; "side" (depth 3) lies apart. One non-drawable
// input object sits between them in slot order.
class InputDispatchTest : public ::testing::Test
{
protected:
    InputDispatchTest()
    {
        back = Add(new FakeControl(journal, "back", 1, Rect<float>(0, 0, 100, 100)));
        plain = Add(new FakeInputObject(journal, "plain"));
        front = Add(new FakeControl(journal, "front", 5, Rect<float>(0, 0, 50, 100)));
        side = Add(new FakeControl(journal, "side", 3, Rect<float>(200, 0, 10, 10)));
        screen.Update(0.02f);
        // Cleared after the update, so the journal holds only lines caused by the test's own
        // calls.
        journal.lines.clear();
    }

    template <typename T> T* Add(T* object)
    {
        screen.AddObject(object);
        return object;
    }

    Journal journal;
    FakeScreen screen{journal};
    FakeControl* back;
    FakeInputObject* plain;
    FakeControl* front;
    FakeControl* side;
};
} // namespace

TEST_F(InputDispatchTest, MouseGoesFrontToBackUntilHandled)
{
    back->answer = MessageResult::Handled;
    EXPECT_EQ(screen.MouseDown(MouseButton::Left, 10, 10), MessageResult::Handled);
    // Every drawable is tried by descending depth (5, 3, 1) until one handles. "side" gets the
    // event although (10, 10) is outside its rectangle, so button dispatch is not hit-tested. The
    // non-drawable "plain" is never called.
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"front:down", "side:down", "back:down"}));

    journal.lines.clear();
    front->answer = MessageResult::Handled;
    EXPECT_EQ(screen.MouseUp(MouseButton::Right, 10, 10), MessageResult::Handled);
    // The first control to return Handled stops dispatch, so "side" and "back" see nothing.
    EXPECT_EQ(journal.lines, std::vector<std::string>{"front:up"});
}

TEST_F(InputDispatchTest, CapturedObjectSwallowsMouseEventsItDoesNotHandle)
{
    screen.SetCapture(back);
    EXPECT_EQ(screen.GetCapture(), back);
    // The result is Handled although "back" has not been set to answer Handled: the capture
    // swallows the event.
    EXPECT_EQ(screen.MouseDown(MouseButton::Left, 10, 10), MessageResult::Handled);
    EXPECT_EQ(journal.lines, std::vector<std::string>{"back:down"});

    // A capture that cannot take input (disabled) lets the event go the usual way, without it.
    journal.lines.clear();
    back->SetEnabled(false);
    // The disabled capture is skipped, and it is not called again in the normal pass.
    EXPECT_EQ(screen.MouseDown(MouseButton::Left, 10, 10), MessageResult::NotHandled);
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"front:down", "side:down"}));

    // Nor does one that stops taking input while it handles the event: the
    // event it did not handle goes on to the others.
    back->SetEnabled(true);
    const std::vector<std::pair<const char*, std::function<void()>>> cases = {
        {"hides", [&] { back->SetVisible(false); }},
        {"disables", [&] { back->SetEnabled(false); }},
        {"removes itself", [&] { screen.RemoveObject(back->GetHandle()); }}, // last: back is gone
    };
    for (const auto& [label, stopTakingInput] : cases)
    {
        SCOPED_TRACE(label);
        back->SetVisible(true);
        back->SetEnabled(true);
        screen.SetCapture(back);
        back->onInput = stopTakingInput;
        journal.lines.clear();
        // The capture gets the event first. Once it can no longer take input, the event it left
        // unhandled goes to the rest by depth, and "back" is not called a second time.
        EXPECT_EQ(screen.MouseUp(MouseButton::Left, 10, 10), MessageResult::NotHandled);
        EXPECT_EQ(journal.lines, (std::vector<std::string>{"back:up", "front:up", "side:up"}));
    }

    screen.SetCapture(nullptr);
    EXPECT_EQ(screen.GetCapture(), nullptr);
}

TEST_F(InputDispatchTest, KeysGoToFocusThenDrawablesThenOthersInSlotOrder)
{
    Add(new FakeInputObject(journal, "later"));
    screen.SetFocus(side);
    EXPECT_EQ(screen.KeyDown(65), MessageResult::NotHandled);
    // The focused "side" comes first. The depth pass then skips it, and the non-drawables follow
    // in the order they were added.
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"side:key65", "front:key65", "back:key65",
                                                       "plain:key65", "later:key65"}));

    journal.lines.clear();
    plain->answer = MessageResult::Handled;
    EXPECT_EQ(screen.KeyDown(13), MessageResult::Handled);
    EXPECT_EQ(journal.lines.back(), "plain:key13");
    // "plain" handled the key, so "later", which comes after it, is never reached.
    EXPECT_FALSE(journal.Has("later:key13"));
    EXPECT_EQ(screen.KeyUp(13), MessageResult::NotHandled);
}

TEST_F(InputDispatchTest, HiddenAndDisabledObjectsGetNoInputAndNoHover)
{
    front->SetVisible(false);
    side->SetEnabled(false);
    screen.MouseMove(10, 10);
    // Hover is hit-tested: hidden "front" and disabled "side" are passed over, so "back" under
    // (10, 10) is entered. Only "back" gets the move.
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"screen:ControlEnter:back", "back:move"}));
    EXPECT_EQ(screen.GetHover(), back);

    journal.lines.clear();
    screen.MouseMove(205, 5);
    // Only the disabled "side" covers (205, 5), so hover clears. "back" still gets the move
    // because moves are not hit-tested.
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"screen:ControlLeave:back", "back:move"}));
    EXPECT_EQ(screen.GetHover(), nullptr);
}

TEST_F(InputDispatchTest, HoverLeavesBeforeItEnters)
{
    // x = 75 is inside "back" but right of "front", which spans x 0 to 50.
    screen.MouseMove(75, 10);
    EXPECT_EQ(screen.GetHover(), back);
    journal.lines.clear();

    // Onto the overlapping control in front.
    screen.MouseMove(25, 10);
    // The leave for the old hover comes before the enter for the new one, and both come before any
    // move reaches a control.
    EXPECT_EQ(journal.lines,
              (std::vector<std::string>{"screen:ControlLeave:back", "screen:ControlEnter:front", "front:move",
                                        "side:move", "back:move"}));

    // Moving within the same control sends nothing new.
    journal.lines.clear();
    screen.MouseMove(26, 10);
    EXPECT_FALSE(journal.Has("screen:ControlEnter:front"));

    // Leaving the window sends "ControlLeave" once.
    journal.lines.clear();
    EXPECT_EQ(screen.MouseLeave(), MessageResult::NotHandled);
    EXPECT_EQ(screen.MouseLeave(), MessageResult::NotHandled);
    // The second call finds no hover, so it logs nothing.
    EXPECT_EQ(journal.lines, std::vector<std::string>{"screen:ControlLeave:front"});
}

TEST_F(InputDispatchTest, ShapeHoleIsNotHovered)
{
    front->shapeHole = [](int x, int y) { return x < 10; };
    // (5, 5) falls in the hole, where x < 10, so the hit test fails for "front".
    screen.MouseMove(5, 5);
    // The hole shows the control behind it.
    EXPECT_EQ(screen.GetHover(), back);
}

TEST_F(InputDispatchTest, RemovalTakesFocusCaptureAndHoverSilently)
{
    screen.MouseMove(25, 10);
    screen.SetFocus(front);
    screen.SetCapture(front);
    journal.lines.clear();
    screen.RemoveObject(front->GetHandle());
    EXPECT_EQ(screen.GetFocus(), nullptr);
    EXPECT_EQ(screen.GetCapture(), nullptr);
    EXPECT_EQ(screen.GetHover(), nullptr);
    // Removal clears focus, capture and hover without sending ControlLeave.
    EXPECT_FALSE(journal.Has("screen:ControlLeave:front"));

    // It gets no input while it waits for deletion.
    screen.MouseDown(MouseButton::Left, 25, 10);
    // The removed object is still awaiting deletion but is left out of dispatch.
    EXPECT_FALSE(journal.Has("front:down"));
}

TEST_F(InputDispatchTest, HandlerMayRemoveObjectsDuringDispatch)
{
    front->onInput = [&]
    {
        screen.RemoveObject(front->GetHandle());
        screen.RemoveObject(side->GetHandle());
    };
    EXPECT_EQ(screen.MouseDown(MouseButton::Left, 10, 10), MessageResult::NotHandled);
    // "side" is removed before its turn and is skipped, while "back" after it is still reached.
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"front:down", "back:down"}));
}
