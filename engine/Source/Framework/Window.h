// The program's one top-level window, 800 x 600. This is the window's shell:
// creation, showing, activation, the close request and one frame per Draw.
// The screen stack and the display build on it.
#pragma once

#include "Platform/INativeWindow.h"

#include <memory>
#include <string>

namespace Brantle
{
class Window
{
public:
    using NativeWindowFactory = std::unique_ptr<Platform::INativeWindow> (*)(const std::wstring& title,
                                                                             int width, int height);

    // A window on SDL.
    Window();
    // A window on the given platform backend (tests use the headless one).
    explicit Window(NativeWindowFactory factory);
    virtual ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // One update step of dt seconds of game time.
    virtual void Update(float dt);
    // One frame; clears the application's repaint request.
    virtual void Draw();
    virtual int GetWidth() const { return 800; }
    virtual int GetHeight() const { return 600; }
    // The application's title.
    virtual std::wstring GetTitle() const;
    // Handles one event of the message loop (the loop handles the quit event itself).
    virtual void WndProc(const Platform::WindowEvent& event);
    virtual void OnActivate(bool active);
    // A close request: closes when the application's CanClose() agrees, and
    // the loop then ends.
    virtual void OnClose();

    // Makes the platform window, hidden. Throws engine_error when it cannot be made.
    void Create();
    // Shows the window and flushes the log; a shown window is active.
    void Show();
    // Asks the window to close, as its close button does (through the loop).
    void Close();
    bool IsActive() const { return m_active; }
    // The platform window; null before Create.
    Platform::INativeWindow* GetHandle() const { return m_handle.get(); }

private:
    NativeWindowFactory m_factory;
    std::unique_ptr<Platform::INativeWindow> m_handle;
    bool m_active = false;
    // Updates still to run after the window lost the focus.
    int m_deactivateCountdown = 0;
};
} // namespace Brantle
