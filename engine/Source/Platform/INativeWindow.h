// The platform's top-level window and the event queue it is fed by. The
// engine's Window sits on top of one of these; only this folder knows SDL.
//
// Events are taken one at a time by the application's loop. A quit event
// ends the loop: it follows Destroy() and arrives on SIGINT, SIGTERM, SIGHUP
// and SIGQUIT.
//
// Keys arrive as Windows virtual-key codes (VK_RETURN 0x0D, 'A' 0x41, VK_F3
// 0x72 ...). A key pressed or released while Alt is held (and Ctrl is not),
// Alt itself and F10 are system keys, as Alt+Enter is. Each key event carries
// the Ctrl and Alt it came with, which may differ from the state when it is
// handled. Characters arrive apart from the keys, as the desktop's
// keyboard layout (dead keys, compose, AltGr) makes them: a Text event follows
// the key down that typed it and carries that key's modifiers, Alt cleared
// when it served as AltGr. Keys that type nothing (Enter, Tab, Escape,
// Backspace, F-keys) and keys under Ctrl give no text. Mouse positions are in
// scene coordinates (0 .. 799, 0 .. 599 inside the scene; the letterbox bars
// around a scaled scene give positions outside it).
#pragma once

#include "Platform/KeyboardState.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Brantle::Platform
{
class IDisplaySystem;

struct WindowEvent
{
    enum class Type
    {
        Other,       // anything the engine does not handle
        Quit,        // end the loop
        Close,       // the user (or Close()) asks the window to close
        Activate,    // the window gained the input focus
        Deactivate,  // the window lost it
        Expose,      // the window needs repainting
        Move,        // the window moved or changed size
        Maximize,    // the user maximised the window
        KeyDown,     // virtualKey, repeat, modifiers
        KeyUp,       // virtualKey, modifiers
        SysKeyDown,  // virtualKey, repeat, modifiers
        SysKeyUp,    // virtualKey, modifiers
        MouseMove,   // x, y
        MouseLeave,  // only after TrackMouseLeave(), once per call
        LButtonDown, // x, y
        LButtonUp,
        RButtonDown,
        RButtonUp,
        Text, // text, modifiers
    };
    Type type = Type::Other;
    int virtualKey = 0;
    // A key held down: the platform repeats its KeyDown.
    bool repeat = false;
    // Key events: Ctrl and Alt as they were when the key went down or up.
    KeyModifiers modifiers{};
    int x = 0;
    int y = 0;
    // Text: the characters typed, one or more.
    std::wstring text{};
};

class INativeWindow
{
public:
    virtual ~INativeWindow() = default;

    virtual void Show() = 0;
    // Restores a minimised window and brings it to the front; the desktop may decline.
    virtual void Raise() = 0;
    // Closes the window and queues a quit event. Delete the window's display first.
    virtual void Destroy() = 0;
    // Queues a close request, as the window's close button does.
    virtual void PostClose() = 0;
    // Covers the desktop (true; the window is shown) or returns to the
    // window's own size and place (false). Throws engine_error when the
    // platform refuses.
    virtual void SetFullscreen(bool fullscreen) = 0;
    virtual bool IsMinimized() const = 0;
    // Asks for one MouseLeave event when the mouse next leaves the window.
    virtual void TrackMouseLeave() = 0;
    // Shows or hides the pointer while it is over the window.
    virtual void ShowCursor(bool visible) = 0;
    // The window's icon: width x height 32-bit ARGB pixels, top row first
    // (copied). A window without an icon of its own ignores it.
    virtual void SetIcon(int width, int height, const std::uint32_t* argbPixels) {}
    // A new display system drawing into this window, for the graphics
    // layer's display (Graphics::CreateDisplay); null for a window that draws
    // nothing.
    virtual std::unique_ptr<IDisplaySystem> CreateDisplaySystem() = 0;

    // Takes the next waiting event; false when none waits. Never blocks.
    virtual bool PollEvent(WindowEvent& event) = 0;
    // Waits until an event waits or the time is up; takes nothing.
    virtual void WaitEvent(std::uint32_t timeoutMilliseconds) = 0;

    // The size of the screen the window is on.
    virtual void GetScreenSize(int& width, int& height) = 0;
};

// The SDL window, made hidden at the centre of the screen with the given
// client size. Throws engine_error "Creating the main window failed." with
// SDL's reason when SDL's video cannot start or the window cannot be made.
std::unique_ptr<INativeWindow> CreateSdlWindow(const std::wstring& title, int width, int height);
} // namespace Brantle::Platform
