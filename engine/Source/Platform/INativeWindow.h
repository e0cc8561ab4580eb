// The platform's top-level window and the event queue it is fed by. The
// engine's Window sits on top of one of these; only this folder knows SDL.
//
// Events are taken one at a time by the application's loop. A quit event
// ends the loop: it follows Destroy() and arrives on SIGINT and SIGTERM.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace Brantle::Platform
{
struct WindowEvent
{
    enum class Type
    {
        Other,      // anything the engine does not handle yet
        Quit,       // end the loop
        Close,      // the user (or Close()) asks the window to close
        Activate,   // the window gained the input focus
        Deactivate, // the window lost it
        Expose,     // the window needs repainting
    };
    Type type = Type::Other;
};

class INativeWindow
{
public:
    virtual ~INativeWindow() = default;

    virtual void Show() = 0;
    // Restores a minimised window and brings it to the front; the desktop may decline.
    virtual void Raise() = 0;
    // Closes the window and queues a quit event.
    virtual void Destroy() = 0;
    // Queues a close request, as the window's close button does.
    virtual void PostClose() = 0;
    // Puts the frame on the screen (a black frame until the graphics layer draws).
    virtual void Present() = 0;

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
