// The SDL backend under SDL's dummy video driver.
#include "Platform/SdlWindow.h"

#include "Base/EngineError.h"
#include "Platform/IDisplaySystem.h"
#include "Platform/VirtualKeys.h"

#include <SDL.h>

#include <csignal>
#include <cstring>
#include <signal.h>
#include <utility>

#include <gtest/gtest.h>

using namespace Brantle;
using namespace Brantle::Platform;

namespace
{
using Type = WindowEvent::Type;

// Builds a key event as SDL would queue it; the modifiers travel in keysym.mod, which is what the
// tests check Translate reads rather than SDL's current state.
SDL_Event KeyEvent(Uint32 type, SDL_Keycode key, SDL_Scancode scancode, Uint16 mod, bool repeat = false)
{
    SDL_Event event{};
    event.type = type;
    event.key.keysym.sym = key;
    event.key.keysym.scancode = scancode;
    event.key.keysym.mod = mod;
    event.key.repeat = repeat ? 1 : 0;
    return event;
}

// windowID decides whether Translate takes the event as this window's own.
SDL_Event WindowEventOf(Uint32 windowId, SDL_WindowEventID id)
{
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.windowID = windowId;
    event.window.event = id;
    return event;
}

class SdlWindowTest : public ::testing::Test
{
protected:
    // Each test gets its own window, made before the test body and destroyed after it.
    SdlWindow window{L"Quillbeck test", 800, 600};
};
} // namespace

TEST_F(SdlWindowTest, KeysUnderAltAreSystemKeys)
{
    struct Case
    {
        const char* what;
        SDL_Event event;
        Type type;
        int virtualKey;
        bool repeat;
    };
    // Alt on either side or F10 makes a system key; Ctrl with right Alt is AltGr and stays an
    // ordinary key. A key with no virtual-key code gives Other with 0, and letters map to their
    // capital, as 'Q' and 'A' here.
    const Case cases[] = {
        {"Enter", KeyEvent(SDL_KEYDOWN, SDLK_RETURN, SDL_SCANCODE_RETURN, KMOD_NONE), Type::KeyDown,
         VK_RETURN, false},
        {"Alt+Enter", KeyEvent(SDL_KEYDOWN, SDLK_RETURN, SDL_SCANCODE_RETURN, KMOD_LALT), Type::SysKeyDown,
         VK_RETURN, false},
        {"Alt+Enter held", KeyEvent(SDL_KEYDOWN, SDLK_RETURN, SDL_SCANCODE_RETURN, KMOD_RALT, true),
         Type::SysKeyDown, VK_RETURN, true},
        {"Alt+Enter released", KeyEvent(SDL_KEYUP, SDLK_RETURN, SDL_SCANCODE_RETURN, KMOD_LALT),
         Type::SysKeyUp, VK_RETURN, false},
        {"Alt", KeyEvent(SDL_KEYDOWN, SDLK_LALT, SDL_SCANCODE_LALT, KMOD_LALT), Type::SysKeyDown, VK_MENU,
         false},
        {"Alt released", KeyEvent(SDL_KEYUP, SDLK_LALT, SDL_SCANCODE_LALT, KMOD_NONE), Type::SysKeyUp,
         VK_MENU, false},
        {"F10", KeyEvent(SDL_KEYDOWN, SDLK_F10, SDL_SCANCODE_F10, KMOD_NONE), Type::SysKeyDown, VK_F10,
         false},
        {"AltGr character", KeyEvent(SDL_KEYDOWN, SDLK_q, SDL_SCANCODE_Q, KMOD_LCTRL | KMOD_RALT),
         Type::KeyDown, 'Q', false},
        {"Shift+A held", KeyEvent(SDL_KEYDOWN, SDLK_a, SDL_SCANCODE_A, KMOD_LSHIFT, true), Type::KeyDown, 'A',
         true},
        {"a key without a code", KeyEvent(SDL_KEYDOWN, SDLK_MUTE, SDL_SCANCODE_MUTE, KMOD_NONE), Type::Other,
         0, false},
    };
    for (const Case& c : cases)
    {
        // Events go straight to Translate without passing through SDL's queue.
        const WindowEvent event = window.Translate(c.event);
        EXPECT_EQ(event.type, c.type) << c.what;
        EXPECT_EQ(event.virtualKey, c.virtualKey) << c.what;
        EXPECT_EQ(event.repeat, c.repeat) << c.what;
    }
}

// A key event carries the state it was pressed with, whatever SDL's state is
// by the time the event is translated.
TEST_F(SdlWindowTest, KeyEventsCarryTheirOwnModifiers)
{
    struct Case
    {
        const char* what;
        Uint16 mod;
        bool control;
        bool alt;
    };
    // Either side of Ctrl or Alt sets its own flag; Shift, the locks and the Windows key set
    // neither.
    const Case cases[] = {
        {"none", KMOD_NONE, false, false},
        {"left Ctrl", KMOD_LCTRL, true, false},
        {"right Ctrl", KMOD_RCTRL, true, false},
        {"left Alt", KMOD_LALT, false, true},
        {"right Alt", KMOD_RALT, false, true},
        {"Ctrl and Alt", KMOD_LCTRL | KMOD_LALT, true, true},
        {"Shift, Caps Lock and Num Lock", KMOD_LSHIFT | KMOD_CAPS | KMOD_NUM, false, false},
        {"Windows key only", KMOD_LGUI, false, false},
    };
    // SDL's state is cleared first so only each event's own mod can set the flags.
    SDL_SetModState(KMOD_NONE);
    for (const Case& c : cases)
        for (Uint32 type : {Uint32(SDL_KEYDOWN), Uint32(SDL_KEYUP)})
        {
            const KeyModifiers got =
                window.Translate(KeyEvent(type, SDLK_r, SDL_SCANCODE_R, c.mod)).modifiers;
            EXPECT_EQ(got.control, c.control) << c.what;
            EXPECT_EQ(got.alt, c.alt) << c.what;
        }
    // Ctrl held now does not reach a key pressed without it.
    SDL_SetModState(KMOD_LCTRL);
    EXPECT_FALSE(
        window.Translate(KeyEvent(SDL_KEYDOWN, SDLK_r, SDL_SCANCODE_R, KMOD_NONE)).modifiers.control);
    // Put back so later tests start with no modifier held.
    SDL_SetModState(KMOD_NONE);
}

// Text comes from SDL's text events, as the layout typed it, with the
// modifiers of the key down before it; the right Alt that typed a character
// of its own is AltGr, not Alt.
TEST_F(SdlWindowTest, TextEventsCarryTheModifiersOfTheirKey)
{
    struct Case
    {
        const char* what;
        SDL_Keycode key; // the key down before the text
        Uint16 mod;
        const char* text; // UTF-8, as SDL hands it on
        const wchar_t* expected;
        bool control;
        bool alt;
    };
    // The key down before each text decides its flags. Right Alt counts as Alt only when the text
    // is the key's own character or its capital, e.g. key 0xE0 with Shift typing 0xC0, 32 lower;
    // when right Alt types some other character it is AltGr and alt stays false. Left Alt always
    // counts, even together with AltGr.
    const Case cases[] = {
        {"o umlaut of a German layout", 0xF6, KMOD_NONE, "\xC3\xB6", L"\u00F6", false, false},
        {"sharp s", 0xDF, KMOD_NONE, "\xC3\x9F", L"\u00DF", false, false},
        {"capital through Shift", SDLK_s, KMOD_LSHIFT, "S", L"S", false, false},
        {"a dead key's e", SDLK_e, KMOD_NONE, "\xC3\xA9", L"\u00E9", false, false},
        {"AltGr+Q of a German layout", SDLK_q, KMOD_RALT, "@", L"@", false, false},
        {"AltGr with Shift", SDLK_q, KMOD_RALT | KMOD_LSHIFT, "\xCE\xA9", L"\u03A9", false, false},
        {"right Alt giving the key's own letter", SDLK_a, KMOD_RALT, "a", L"a", false, true},
        {"right Alt and Shift giving its capital", SDLK_a, KMOD_RALT | KMOD_RSHIFT, "A", L"A", false, true},
        // The ends of the Latin-1 capitals: a key of its own for each of the
        // small letters (a layout's a grave and thorn keys).
        {"right Alt giving a grave, the first small letter", 0xE0, KMOD_RALT, "\xC3\xA0", L"\u00E0", false,
         true},
        {"right Alt and Shift giving A grave, the first capital", 0xE0, KMOD_RALT | KMOD_RSHIFT, "\xC3\x80",
         L"\u00C0", false, true},
        {"right Alt and Shift giving thorn, the last capital", 0xFE, KMOD_RALT | KMOD_RSHIFT, "\xC3\x9E",
         L"\u00DE", false, true},
        {"right Alt giving thorn, the last small letter", 0xFE, KMOD_RALT, "\xC3\xBE", L"\u00FE", false,
         true},
        {"AltGr giving an inverted question mark on the sharp s key", 0xDF, KMOD_RALT, "\xC2\xBF", L"\u00BF",
         false, false},
        {"right Alt giving sharp s on its own key, no capital", 0xDF, KMOD_RALT, "\xC3\x9F", L"\u00DF", false,
         true},
        {"AltGr giving the times sign on the division key", 0xF7, KMOD_RALT, "\xC3\x97", L"\u00D7", false,
         false},
        {"left Alt", SDLK_a, KMOD_LALT, "a", L"a", false, true},
        {"both Alts", SDLK_q, KMOD_LALT | KMOD_RALT, "@", L"@", false, true},
        {"Ctrl", SDLK_a, KMOD_LCTRL, "a", L"a", true, false},
        {"several characters", SDLK_g, KMOD_NONE, "J\xC3\xB6rg", L"J\u00F6rg", false, false},
    };
    for (const Case& c : cases)
    {
        // The key down is translated first so the window keeps its modifiers for the text that
        // follows; the scancode is left unknown, so only the key code and mod are given.
        window.Translate(KeyEvent(SDL_KEYDOWN, c.key, SDL_SCANCODE_UNKNOWN, c.mod));
        SDL_Event text{};
        text.type = SDL_TEXTINPUT;
        // Copying at most one byte less than the buffer keeps the zero that text{} put at the end.
        std::strncpy(text.text.text, c.text, sizeof text.text.text - 1);
        const WindowEvent event = window.Translate(text);
        EXPECT_EQ(event.type, Type::Text) << c.what;
        EXPECT_EQ(event.text, c.expected) << c.what;
        EXPECT_EQ(event.modifiers.control, c.control) << c.what;
        EXPECT_EQ(event.modifiers.alt, c.alt) << c.what;
    }
    // A text event with an empty string gives Other, not an empty Text event.
    SDL_Event empty{};
    empty.type = SDL_TEXTINPUT;
    EXPECT_EQ(window.Translate(empty).type, Type::Other);
}

TEST_F(SdlWindowTest, MouseAndWindowEvents)
{
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    // Coordinates pass through unchanged, negative ones included.
    motion.motion.x = -3;
    motion.motion.y = 42;
    WindowEvent event = window.Translate(motion);
    EXPECT_EQ(event.type, Type::MouseMove);
    EXPECT_EQ(event.x, -3);
    EXPECT_EQ(event.y, 42);

    // Only the left and right buttons have event types; the middle one gives Other.
    const struct
    {
        Uint32 type;
        Uint8 button;
        Type expected;
    } buttons[] = {
        {SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, Type::LButtonDown},
        {SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, Type::LButtonUp},
        {SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, Type::RButtonDown},
        {SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, Type::RButtonUp},
        {SDL_MOUSEBUTTONDOWN, SDL_BUTTON_MIDDLE, Type::Other},
    };
    for (const auto& b : buttons)
    {
        SDL_Event click{};
        click.type = b.type;
        click.button.button = b.button;
        click.button.x = 7;
        click.button.y = 9;
        event = window.Translate(click);
        EXPECT_EQ(event.type, b.expected);
        EXPECT_EQ(event.x, 7);
    }

    const Uint32 id = window.GetWindowId();
    // A move and a size change both give Move; entering the window gives Other.
    const struct
    {
        SDL_WindowEventID id;
        Type expected;
    } windowEvents[] = {
        {SDL_WINDOWEVENT_CLOSE, Type::Close},
        {SDL_WINDOWEVENT_FOCUS_GAINED, Type::Activate},
        {SDL_WINDOWEVENT_FOCUS_LOST, Type::Deactivate},
        {SDL_WINDOWEVENT_EXPOSED, Type::Expose},
        {SDL_WINDOWEVENT_MOVED, Type::Move},
        {SDL_WINDOWEVENT_SIZE_CHANGED, Type::Move},
        {SDL_WINDOWEVENT_MAXIMIZED, Type::Maximize},
        {SDL_WINDOWEVENT_ENTER, Type::Other},
    };
    for (const auto& w : windowEvents)
        EXPECT_EQ(window.Translate(WindowEventOf(id, w.id)).type, w.expected) << int(w.id);
    EXPECT_EQ(window.Translate(WindowEventOf(id + 100, SDL_WINDOWEVENT_CLOSE)).type, Type::Other)
        << "another window's events are not ours";

    // A leave is reported once per request, as the window asks after each entry.
    EXPECT_EQ(window.Translate(WindowEventOf(id, SDL_WINDOWEVENT_LEAVE)).type, Type::Other);
    // Arms a single report: the first leave after it gives MouseLeave, and the next leave gives
    // Other again until it is armed anew.
    window.TrackMouseLeave();
    EXPECT_EQ(window.Translate(WindowEventOf(id, SDL_WINDOWEVENT_LEAVE)).type, Type::MouseLeave);
    EXPECT_EQ(window.Translate(WindowEventOf(id, SDL_WINDOWEVENT_LEAVE)).type, Type::Other);
}

TEST_F(SdlWindowTest, CloseRequestsComeBackAsCloseAndDestroyQuits)
{
    // Emptying SDL's queue first makes sure the Close polled next is the one PostClose queued.
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    window.PostClose();
    WindowEvent event;
    ASSERT_TRUE(window.PollEvent(event));
    EXPECT_EQ(event.type, Type::Close);

    // After Destroy, a Quit must show up within three rounds of polling, and the window can no
    // longer make a display system.
    window.Destroy();
    // SDL ends each round of polling at a marker, so look over a few rounds.
    bool quit = false;
    for (int round = 0; round < 3 && !quit; ++round)
        while (window.PollEvent(event))
            quit = quit || event.type == Type::Quit;
    EXPECT_TRUE(quit);
    EXPECT_THROW(window.CreateDisplaySystem(), engine_error);
    EXPECT_FALSE(window.IsMinimized());
}

// The quit signals reach the queue as quit events while the window stands:
// SIGTERM (a log-out) and SIGINT (Ctrl+C) through SDL's handlers, SIGHUP (the
// terminal closed) and SIGQUIT (Ctrl+\) alike. A signal whose action is
// still the default is not raised: it would end the test program.
TEST_F(SdlWindowTest, QuitSignalsComeAsQuitEvents)
{
    const std::pair<const char*, int> signals[] = {
        {"SIGTERM", SIGTERM}, {"SIGINT", SIGINT}, {"SIGHUP", SIGHUP}, {"SIGQUIT", SIGQUIT}};
    for (const auto& [name, number] : signals)
    {
        SCOPED_TRACE(name);
        struct sigaction action = {};
        // A null new action only reads the current one without changing it.
        ASSERT_EQ(sigaction(number, nullptr, &action), 0);
        // A handler installed with SA_SIGINFO sits in sa_sigaction, so sa_handler is checked only
        // without that flag.
        if (!(action.sa_flags & SA_SIGINFO) && action.sa_handler == SIG_DFL)
        {
            ADD_FAILURE() << "the default action would end the program";
            continue;
        }
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        WindowEvent event;
        // No Quit is waiting beforehand, so one found after raise comes from the signal.
        EXPECT_FALSE(window.PollEvent(event) && event.type == Type::Quit);
        // raise does not return until a handler it runs has returned, so the event is queued by
        // the time polling starts.
        ASSERT_EQ(raise(number), 0);
        bool quit = false;
        for (int round = 0; round < 3 && !quit; ++round)
            while (window.PollEvent(event))
                quit = quit || event.type == Type::Quit;
        EXPECT_TRUE(quit);
    }
}
