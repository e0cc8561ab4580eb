/*
 * Feeds platform window events into a window built by the shared rig and checks where each one
 * ends up, through the journal lines that recording screens, controls, the display and the
 * application write. Most tests start from StackedRig, whose bottom screen shows that only the top
 * of the stack hears input. Besides routing, the tests cover keys the window acts on itself (F3,
 * F7 to F9, Alt+Enter), storing and loading the display mode through the rig's profile store,
 * close confirmation, the grace period after deactivation, and the screen-saver switch, which each
 * test that sets it must undo.
 */
#include "WindowFakes.h"

#include "Base/Log.h"
#include "Framework/ConfirmCloseMessage.h"
#include "Framework/ScreenSaver.h"
#include "Platform/Debugger.h"
#include "Platform/KeyboardState.h"
#include "Platform/VirtualKeys.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace FrameworkTest;

namespace
{
using InputLines = std::vector<std::string>;
using Type = Platform::WindowEvent::Type;

// Builds a key event with only its type, virtual key and repeat flag set; every other field keeps
// what a default-constructed WindowEvent holds.
Platform::WindowEvent Key(Type type, int virtualKey, bool repeat = false)
{
    Platform::WindowEvent event;
    event.type = type;
    event.virtualKey = virtualKey;
    event.repeat = repeat;
    return event;
}

// Mouse counterpart of Key: sets only the type and the position.
Platform::WindowEvent Mouse(Type type, int x, int y)
{
    Platform::WindowEvent event;
    event.type = type;
    event.x = x;
    event.y = y;
    return event;
}

// Two screens on the stack, "below" and "top"; the journal is cleared.
struct StackedRig : WindowRig
{
    // Mode changes are only queued until Update applies them, so one update puts both screens on
    // the stack before the journal is cleared; tests then see only the lines their own events
    // cause. The flag goes to WindowRig and sets the display mode the profile starts with.
    explicit StackedRig(bool fullscreen = false) : WindowRig(fullscreen)
    {
        window->RequestModeChange(Mode("below"), ModeChangePush);
        top = Mode("top", ModeDrawKind::Modal);
        window->RequestModeChange(top, ModeChangePush);
        window->Update(0.02f);
        journal.lines.clear();
    }
    // The modal screen pushed last; tests add objects to it, set its focus and capture, and hook
    // its messages. The window deletes it when it leaves the stack.
    RecordingMode* top;
};

// A screen whose key handling fails; it notes whether Ctrl was in force then.
class KeyFailingScreen : public ApplicationMode
{
public:
    KeyFailingScreen() : ApplicationMode(ModeDrawKind::Opaque) {}
    // Fail never returns, so these overrides need no return statement.
    MessageResult KeyDown(int) override { Fail(); }
    MessageResult KeyUp(int) override { Fail(); }

    // Static so that the test can read it after the throw has unwound the handler; each case
    // resets it to false first.
    static inline bool controlInHandler = false;

private:
    [[noreturn]] static void Fail()
    {
        // Read just before throwing, which shows whether the event's own modifiers were in force
        // inside the handler.
        controlInHandler = Platform::GetKeyEventModifiers().control;
        throw engine_error(__FILE__, __LINE__, "the key handler failed");
    }
};

// Sets the screen-saver switch for one test.
struct ScreenSaverSwitch
{
    // With "/s" parsed, windows built afterwards run as a screen saver; the destructor parses an
    // empty command line so that later tests start without it.
    ScreenSaverSwitch() { ParseScreenSaverCommandLine({L"/s"}); }
    ~ScreenSaverSwitch() { ParseScreenSaverCommandLine({}); }
};
} // namespace

TEST(WindowInputTest, EventsGoToTheTopScreenOnly)
{
    StackedRig rig;
    // Ten events of every input kind; the bottom screen must write no line. In the expected lines
    // 'A' arrives as 65, and the Alt press sent as a system key reaches the screen as an ordinary
    // KeyDown 18. A move to x = -5 arrives as 0, while the button release keeps -1.
    const Platform::WindowEvent events[] = {
        Key(Type::KeyDown, 'A'),        Key(Type::KeyUp, 'A'),          Key(Type::SysKeyDown, VK_MENU),
        Key(Type::SysKeyUp, VK_MENU),   Mouse(Type::MouseMove, -5, 40), Mouse(Type::LButtonDown, 10, 20),
        Mouse(Type::LButtonUp, -1, 20), Mouse(Type::RButtonDown, 3, 4), Mouse(Type::RButtonUp, 5, 6),
        Mouse(Type::MouseLeave, 0, 0),
    };
    for (const Platform::WindowEvent& event : events)
        rig.window->WndProc(event);
    EXPECT_EQ(rig.journal.lines,
              (InputLines{"top.KeyDown 65", "top.KeyUp 65", "top.KeyDown 18", "top.KeyUp 18",
                          "top.MouseMove 0,40", "top.MouseDown left 10,20", "top.MouseUp left -1,20",
                          "top.MouseDown right 3,4", "top.MouseUp right 5,6", "top.MouseLeave"}));
}

TEST(WindowInputTest, MouseLeaveIsAskedForOncePerVisit)
{
    StackedRig rig;
    // Two moves within one visit ask the platform for a leave notice once; after the leave, the
    // next move starts a new visit and asks again, making 2.
    rig.window->OnMouseMove(10, 10);
    rig.window->OnMouseMove(20, 10);
    EXPECT_TRUE(rig.window->IsMouseInside());
    EXPECT_EQ(rig.Headless().GetLeaveRequestCount(), 1);
    rig.window->OnMouseLeave();
    EXPECT_FALSE(rig.window->IsMouseInside());
    rig.window->OnMouseMove(30, 10);
    EXPECT_EQ(rig.Headless().GetLeaveRequestCount(), 2);
}

// The window hands input to the top screen's object database, which gives it
// to focus, capture and hover: objects of lower screens get nothing.
TEST(WindowInputTest, InputReachesTheTopScreensObjects)
{
    StackedRig rig;
    // Covers the whole 800x600 area, so only the stack decides that it gets nothing.
    auto* lower = new FakeControl(rig.journal, "lower", 1, Rect<float>(0, 0, 800, 600));
    rig.window->GetModes().front()->AddObject(lower);
    auto* button = new FakeControl(rig.journal, "button", 2, Rect<float>(100, 100, 50, 50));
    auto* field = new FakeControl(rig.journal, "field", 1, Rect<float>(400, 100, 50, 50));
    rig.top->AddObject(button);
    rig.top->AddObject(field);
    rig.top->SetFocus(field);
    rig.window->Update(0.02f);
    rig.journal.lines.clear();

    rig.window->WndProc(Key(Type::KeyDown, VK_SPACE));
    // VK_SPACE is 32 and is logged as key32. The field's first line must be the second line of the
    // whole journal, so nothing but one line comes before the focused field.
    EXPECT_EQ(rig.Lines("field:").front(), rig.journal.lines[1]) << "the focus gets keys first";
    // (120, 120) lies inside the button's square, 100 to 150 on both axes, so the screen reports
    // that a control was entered.
    rig.window->WndProc(Mouse(Type::MouseMove, 120, 120));
    EXPECT_EQ(rig.Lines("top.Control"), InputLines{"top.ControlEnter"});

    // The captured object swallows a click over another object.
    rig.top->SetCapture(button);
    // (420, 120) lies over the field's square (x 400 to 450), yet the press goes to the captured
    // button.
    rig.window->WndProc(Mouse(Type::LButtonDown, 420, 120));
    rig.window->WndProc(Mouse(Type::MouseLeave, 0, 0));
    // The button also saw the space key and the move, while the field never gets the press; the
    // leave ends the hover with ControlLeave.
    EXPECT_EQ(rig.Lines("button:"), (InputLines{"button:key32", "button:move", "button:down"}));
    EXPECT_EQ(rig.Lines("field:"), (InputLines{"field:key32", "field:move"}));
    EXPECT_EQ(rig.Lines("top.Control"), (InputLines{"top.ControlEnter", "top.ControlLeave"}));
    EXPECT_EQ(rig.Lines("lower:"), InputLines{});
    rig.top->SetCapture(nullptr);
}

TEST(WindowInputTest, DeveloperKeysActOnPressesAndStillReachTheScreen)
{
    StackedRig rig;
    // F3 toggles the frame-rate display on each press.
    rig.window->WndProc(Key(Type::KeyDown, VK_F3));
    EXPECT_TRUE(rig.window->IsFrameRateShown());
    rig.window->WndProc(Key(Type::KeyUp, VK_F3));
    EXPECT_TRUE(rig.window->IsFrameRateShown()) << "a release toggles nothing";
    rig.window->WndProc(Key(Type::KeyDown, VK_F3));
    EXPECT_FALSE(rig.window->IsFrameRateShown());

    // F2 without the "cheat" switch only goes to the screen.
    rig.window->WndProc(Key(Type::KeyDown, VK_F2));
    EXPECT_FALSE(rig.application.IsSlowMotion());
    EXPECT_EQ(rig.Lines("top.KeyDown 113"), InputLines{"top.KeyDown 113"});
    // Four key lines reach the top screen: F3 down, F3 up, F3 down and F2 down, so the developer
    // keys are not kept from it.
    EXPECT_EQ(rig.Lines("top.Key").size(), 4u);
}

TEST(WindowInputTest, TextureKeysLogStatisticsAndInvalidate)
{
    // key is the key pressed, expected is text the log must hold after the press, and absent is
    // text it must not hold (null skips that check).
    struct Case
    {
        int key;
        const char* expected;
        const char* absent;
    };
    const Case cases[] = {
        {VK_F7, "Texture Statistics\n", "Source, Img W"},
        {VK_F9, "Source, Img W, Img H", nullptr},
        {VK_F8, "Invalidating all textures.\n", "Texture Statistics"},
    };
    StackedRig rig;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.key);
        // The capture collects log text only while it lives; a second capture around the release
        // shows that the release alone writes nothing.
        Log::Capture capture;
        rig.window->WndProc(Key(Type::KeyDown, c.key));
        EXPECT_TRUE(capture.Contains(c.expected));
        if (c.absent)
        {
            EXPECT_FALSE(capture.Contains(c.absent));
        }
        Log::Capture releaseCapture;
        rig.window->WndProc(Key(Type::KeyUp, c.key));
        EXPECT_EQ(releaseCapture.Text(), "") << "a release does nothing";
    }
    // One KeyDown per case reaches the top screen, so these keys pass on as well.
    EXPECT_EQ(rig.Lines("top.KeyDown").size(), 3u);
}

TEST(WindowInputTest, AltEnterSwitchesTheDisplayModeAndStoresIt)
{
    StackedRig rig;
    EXPECT_FALSE(rig.Headless().IsFullscreen());
    // Alt+Enter arrives as a system key press of VK_RETURN, which the window keeps for itself.
    rig.window->WndProc(Key(Type::SysKeyDown, VK_RETURN));
    EXPECT_EQ(rig.window->GetDisplayMode(), DisplayModeFullscreen);
    EXPECT_TRUE(rig.Headless().IsFullscreen());
    EXPECT_EQ(rig.Lines("display.Init"), InputLines{"display.InitFullscreen 800x600x32 3D"});
    // store.saved lists, in order, each mode the window stored.
    EXPECT_EQ(rig.store.saved, std::vector<int>{DisplayModeFullscreen});
    // Screens hear of it top first.
    EXPECT_EQ(rig.Lines("top.WindowModeChange").size(), 1u);
    const InputLines lines = rig.journal.lines;
    // Comparing the two iterators compares positions in the journal, so the top screen's line must
    // come first.
    EXPECT_LT(std::find(lines.begin(), lines.end(), "top.WindowModeChange"),
              std::find(lines.begin(), lines.end(), "below.WindowModeChange"));

    // A held Alt+Enter repeats its press: no further switch.
    rig.window->WndProc(Key(Type::SysKeyDown, VK_RETURN, true));
    // The repeat flag marks an auto-repeat of the held key, which must not switch the mode back.
    EXPECT_EQ(rig.window->GetDisplayMode(), DisplayModeFullscreen);

    rig.window->WndProc(Key(Type::SysKeyUp, VK_RETURN));
    // The key stays with the window: a dialog would take it for Enter.
    EXPECT_EQ(rig.Lines("top.Key"), InputLines{});
    // After the release a fresh press toggles back to windowed and is stored as the second entry.
    rig.window->WndProc(Key(Type::SysKeyDown, VK_RETURN));
    EXPECT_EQ(rig.window->GetDisplayMode(), DisplayModeWindowed);
    EXPECT_FALSE(rig.Headless().IsFullscreen());
    EXPECT_EQ(rig.store.saved, (std::vector<int>{DisplayModeFullscreen, DisplayModeWindowed}));

    // Plain Enter is an ordinary key.
    rig.window->WndProc(Key(Type::KeyDown, VK_RETURN));
    EXPECT_EQ(rig.window->GetDisplayMode(), DisplayModeWindowed);

    // Maximising the window goes full screen the same way; in full screen it changes nothing.
    rig.window->WndProc(Platform::WindowEvent{Type::Maximize});
    // A maximise from windowed mode switches to full screen and is stored like Alt+Enter.
    EXPECT_EQ(rig.window->GetDisplayMode(), DisplayModeFullscreen);
    rig.window->WndProc(Platform::WindowEvent{Type::Maximize});
    EXPECT_EQ(rig.window->GetDisplayMode(), DisplayModeFullscreen);
    // Only three entries: the second maximise, made in full screen, stored nothing.
    EXPECT_EQ(rig.store.saved,
              (std::vector<int>{DisplayModeFullscreen, DisplayModeWindowed, DisplayModeFullscreen}));
}

// While a key event is handed on its own modifiers are in force; they are
// cleared also when the screen's handler throws, so that nothing typed later
// goes by a key long gone.
TEST(WindowInputTest, AThrowingKeyHandlerLeavesNoKeyModifiersBehind)
{
    WindowRig rig;
    rig.window->RequestModeChange(new KeyFailingScreen, ModeChangePush);
    rig.window->Update(0.02f);
    // With the override set, modifier queries read this default-constructed value and not the
    // keyboard, so keys held on the machine running the test do not count.
    const Platform::KeyModifiers heldNow;
    Platform::SetKeyModifiersOverride(&heldNow);
    const struct
    {
        const char* what;
        Type type;
        bool alt;
    } cases[] = {
        {"key down", Type::KeyDown, false},
        {"key up", Type::KeyUp, false},
        {"system key down", Type::SysKeyDown, true},
        {"system key up", Type::SysKeyUp, true},
    };
    for (const auto& c : cases)
    {
        Platform::WindowEvent event = Key(c.type, 'R');
        // Each event carries Ctrl, and the system-key cases also carry Alt, so both must be gone
        // after the throw.
        event.modifiers.control = true;
        event.modifiers.alt = c.alt;
        KeyFailingScreen::controlInHandler = false;
        // The handler's engine_error reaches the caller of WndProc.
        EXPECT_THROW(rig.window->WndProc(event), engine_error) << c.what;
        EXPECT_TRUE(KeyFailingScreen::controlInHandler) << c.what;
        EXPECT_FALSE(Platform::GetKeyEventModifiers().control) << c.what;
        EXPECT_FALSE(Platform::GetKeyEventModifiers().alt) << c.what;
        // Whatever this test finds, the next one starts clean.
        Platform::SetKeyEventModifiers(nullptr);
    }
    // Removes the override so that later tests read the keyboard again.
    Platform::SetKeyModifiersOverride(nullptr);
}

TEST(WindowInputTest, TheProfilesDisplayModeIsLoadedAndFollowsProfileSwitches)
{
    {
        WindowRig rig(true);
        // The true flag gives the profile a full-screen record, so the display is first built full
        // screen.
        EXPECT_EQ(rig.Lines("display.Init"), InputLines{"display.InitFullscreen 800x600x32 3D"});
        rig.window->RequestModeChange(rig.Mode("A"), ModeChangePush);
        rig.window->Update(0.02f);
        rig.journal.lines.clear();

        // SwitchProfile's first argument says whether the new profile holds a display-mode record,
        // the second is the mode in it; a windowed record rebuilds the display and tells each
        // screen once.
        rig.store.SwitchProfile(true, DisplayModeWindowed);
        EXPECT_EQ(rig.Lines("display.Init"), InputLines{"display.InitWindowed 800x600 3D"});
        EXPECT_EQ(rig.Lines("A.WindowModeChange").size(), 1u);

        rig.journal.lines.clear();
        rig.store.SwitchProfile(true, DisplayModeWindowed);
        EXPECT_EQ(rig.Lines("display."), InputLines{}) << "the same mode rebuilds nothing";

        // A profile without the record, or with a damaged one, gets the default.
        const int expected =
            Platform::WasDebuggerAttachedAtStart() ? DisplayModeWindowed : DisplayModeFullscreen;
        rig.store.SwitchProfile(false, 0);
        EXPECT_EQ(rig.window->GetDisplayMode(), expected);
        // 7 is no display mode, so the record counts as damaged and the default applies.
        rig.store.SwitchProfile(true, 7);
        EXPECT_EQ(rig.window->GetDisplayMode(), expected);
        EXPECT_TRUE(rig.store.saved.empty()) << "loading stores nothing";

        // The profiles keep the listener after the window is gone.
        rig.window.reset();
        // The window is gone; this switch passes if it returns without reaching it.
        rig.store.SwitchProfile(true, DisplayModeFullscreen);
    }
}

TEST(WindowInputTest, CloseAsksEveryScreenTopFirstAndAnyMayCancel)
{
    StackedRig rig;
    // The top screen cancels the confirmation, so the bottom screen is never asked and the window
    // lives on.
    rig.top->onMessage = [](const Message& message)
    {
        if (message.name == ConfirmCloseMessage::GetMessageName())
            static_cast<const ConfirmCloseMessage&>(message).Cancel();
    };
    rig.window->WndProc(Platform::WindowEvent{Type::Close});
    EXPECT_EQ(rig.journal.lines, InputLines{"top.ConfirmCloseMessage"});
    EXPECT_FALSE(rig.Headless().IsDestroyed());

    rig.top->onMessage = nullptr;
    rig.journal.lines.clear();
    rig.application.canClose = false;
    // Nobody cancels now, so every screen is asked top first and then the application, whose
    // refusal keeps the window.
    rig.window->OnClose();
    EXPECT_EQ(rig.journal.lines,
              (InputLines{"top.ConfirmCloseMessage", "below.ConfirmCloseMessage", "application.CanClose"}));
    EXPECT_FALSE(rig.Headless().IsDestroyed());
}

TEST(WindowInputTest, ClosingLeavesFullScreenAndReleasesTheDisplayBeforeThePlatformWindow)
{
    StackedRig rig(true);
    // Close only posts a Close event to the headless queue; handling it leaves full screen,
    // destroys the platform window, drops the display and posts Quit.
    rig.window->Close();
    Platform::WindowEvent event;
    ASSERT_TRUE(rig.Headless().PollEvent(event));
    EXPECT_EQ(event.type, Type::Close);
    rig.window->WndProc(event);
    EXPECT_EQ(rig.Lines("display.Init"), InputLines{"display.InitWindowed 800x600 3D"});
    EXPECT_FALSE(rig.Headless().IsFullscreen());
    EXPECT_TRUE(rig.Headless().IsDestroyed());
    EXPECT_EQ(rig.window->GetDisplay(), nullptr);
    EXPECT_TRUE(rig.store.saved.empty()) << "leaving full screen to close is not stored";
    ASSERT_TRUE(rig.Headless().PollEvent(event));
    EXPECT_EQ(event.type, Type::Quit);

    // Whatever still arrives before the loop ends draws and rebuilds nothing.
    rig.journal.lines.clear();
    // An Alt+Enter after the close must not build a new display, and Draw must touch none.
    rig.window->OnSysKey(VK_RETURN, true, false);
    rig.window->Draw();
    EXPECT_EQ(rig.Lines("display."), InputLines{});
}

TEST(WindowInputTest, DeactivationKeepsTwoMoreUpdates)
{
    StackedRig rig;
    EXPECT_TRUE(rig.window->IsActive());
    // After a deactivation the window stays active through one more update and turns inactive on
    // the second; an activation restores it at once.
    rig.window->WndProc(Platform::WindowEvent{Type::Deactivate});
    rig.window->Update(0.02f);
    EXPECT_TRUE(rig.window->IsActive());
    rig.window->Update(0.02f);
    EXPECT_FALSE(rig.window->IsActive());
    rig.window->WndProc(Platform::WindowEvent{Type::Activate});
    EXPECT_TRUE(rig.window->IsActive());
    EXPECT_EQ(rig.Lines("top.Update").size(), 2u) << "the screens still update meanwhile";
}

TEST(WindowInputTest, ScreenSaverRunsFullScreenAndClosesOnKeysClicksAndDeactivation)
{
    // Lives for the whole test, so every rig below is built as a screen saver.
    ScreenSaverSwitch screenSaver;
    struct Case
    {
        const char* what;
        Platform::WindowEvent event;
        bool closes;
    };
    const Case cases[] = {
        {"key", Key(Type::KeyDown, 'A'), true},
        {"key release", Key(Type::KeyUp, 'A'), true},
        {"system key", Key(Type::SysKeyDown, VK_MENU), true},
        {"left click", Mouse(Type::LButtonDown, 5, 5), true},
        {"right release", Mouse(Type::RButtonUp, 5, 5), true},
        {"deactivation", Platform::WindowEvent{Type::Deactivate}, true},
        {"mouse move", Mouse(Type::MouseMove, 5, 5), false},
        {"activation", Platform::WindowEvent{Type::Activate}, false},
    };
    for (const Case& c : cases)
    {
        // A new rig per case, because a closing event destroys the platform window.
        StackedRig rig(false); // the profile says windowed; the screen saver does not care
        EXPECT_EQ(rig.window->GetDisplayMode(), DisplayModeFullscreen) << c.what;
        EXPECT_TRUE(rig.Headless().IsFullscreen()) << c.what;
        rig.window->WndProc(c.event);
        EXPECT_EQ(rig.Headless().IsDestroyed(), c.closes) << c.what;
        if (c.closes)
        {
            // An event that closes the screen saver is not passed on as a key or mouse event.
            EXPECT_EQ(rig.Lines("top.Key").size() + rig.Lines("top.Mouse").size(), 0u) << c.what;
        }
    }
}
