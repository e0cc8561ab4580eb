// The program's one top-level window, 800 x 600. It owns the display and the
// screen canvas built on it, and the stack of screens (ApplicationMode) with
// a queue of pending screen changes. The game derives its window from it.
//
// Rules callers rely on:
// - Screen changes are queued (RequestModeChange) and applied in order at the
//   start of the next Update; changes queued meanwhile (from a screen's Enter)
//   are applied in the same pass. The window owns a screen from the moment it
//   is queued. Only the top screen is updated and gets input.
// - A screen sees Enter when pushed, Activate when it becomes the top after a
//   pass of changes, Deactivate when covered or popped while it was the
//   active top, and Exit before it is deleted.
// - The current screen (ObjectDatabase::GetCurrent) is the top, except while a
//   lower screen draws or a CurrentModeScope names another.
// - Drawing starts at the highest opaque screen; on the accelerated display
//   a half-transparent black rectangle is drawn once, under the lowest modal
//   screen above that start (never under the bottom screen).
// - Device trouble while drawing: a lost surface is restored, a wrong mode
//   rebuilds the display; other failures lose the frame, and from the sixth in
//   a row on the window falls back from 3D to 2D, then from full screen to a
//   window (3D allowed again), and throws once no fallback is left.
// - Started as a screen saver (/s) the window is full screen, and any key,
//   click or loss of the focus closes it (mouse moves do not).
// - UI thread only.
#pragma once

#include "Base/Vector2.h"
#include "Graphics/CanvasProxy.h"
#include "Platform/INativeWindow.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Brantle
{
namespace Graphics
{
class IDisplay;
class IDisplaySurface;
class Image;
} // namespace Graphics

class ApplicationMode;
class IDisplayModeStore;
class Message;
class com_error;
class engine_error;

// The operations of Window::RequestModeChange.
enum ModeChangeOp
{
    ModeChangeReplace = 0, // pop the top (if any), push and enter the screen
    ModeChangePush = 1,    // push and enter the screen over the top
    ModeChangePopTo = 2,   // pop until the screen is the top; when the stack runs empty, push and enter it
    ModeChangePop = 3,     // pop the top; a screen passed along is deleted
};

// The display modes of Window::SetDisplayMode.
enum DisplayMode
{
    DisplayModeWindowed = 0,
    DisplayModeFullscreen = 1,
};

class Window
{
public:
    using NativeWindowFactory = std::unique_ptr<Platform::INativeWindow> (*)(const std::wstring& title,
                                                                             int width, int height);
    // A new display for the window; no3D asks for the software device only.
    using DisplayFactory =
        std::function<std::unique_ptr<Graphics::IDisplay>(Platform::INativeWindow& window, bool no3D)>;

    struct Backend
    {
        NativeWindowFactory nativeWindow = &Platform::CreateSdlWindow;
        // Empty: the native window's own display.
        DisplayFactory display;
        // Not owned; must outlive the window. Null: the current profile's
        // record "Brantle_Window" (ProfileDisplayModeStore).
        IDisplayModeStore* displayModeStore = nullptr;
    };

    // A window on SDL.
    Window();
    // A window on the given platform backend (tests use the headless one).
    explicit Window(NativeWindowFactory factory);
    explicit Window(const Backend& backend);
    // Releases the display, then for every screen from the top down makes it
    // current and calls Deactivate and Exit, then deletes it. Screens still
    // queued are deleted without any hook.
    virtual ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // One update step of dt seconds: applies the queued screen changes, then
    // updates the top screen.
    virtual void Update(float dt);
    // One frame. Throws com_error when the device keeps failing and no
    // fallback is left; errors of the screens' own drawing pass through.
    virtual void Draw();
    // Drawn after the screens, before the cursor.
    virtual void DrawOverlay() {}
    // Restores the device's surfaces after a loss; the first failure or 0.
    virtual std::int32_t RestoreSurfaces();
    virtual int GetWidth() const { return 800; }
    virtual int GetHeight() const { return 600; }
    // The application's title.
    virtual std::wstring GetTitle() const;
    // Handles one event of the message loop (the loop handles the quit event
    // itself, through OnQuit). While a key or text event is handed on, the
    // key's own modifiers answer Platform::GetKeyEventModifiers.
    virtual void WndProc(const Platform::WindowEvent& event);
    virtual void OnActivate(bool active);
    // Developer keys on presses (F2 slow motion with the "cheat" switch, F3
    // the frame-rate overlay, F7/F9 texture statistics as text/CSV, F8 drops
    // every texture), then the key to the top screen.
    virtual void OnKey(int virtualKey, bool down, bool repeat);
    // Alt+Enter toggles full screen (once per press, not on repeats) and goes
    // no further; other system keys go to the top screen.
    virtual void OnSysKey(int virtualKey, bool down, bool repeat);
    // Typed characters, to the top screen (after the key down that typed
    // them; the event's modifiers answer Platform::GetKeyEventModifiers).
    virtual void OnText(const std::wstring& text);
    virtual void OnMouseMove(int x, int y);
    virtual void OnMouseLeave();
    virtual void OnLButtonDown(int x, int y);
    virtual void OnLButtonUp(int x, int y);
    virtual void OnRButtonDown(int x, int y);
    virtual void OnRButtonUp(int x, int y);
    // A close request: every screen, top first, is sent "ConfirmCloseMessage"
    // and may cancel; then the application's CanClose() decides. Closing
    // leaves full screen and destroys the platform window; the loop then ends.
    virtual void OnClose();
    // The program ends without asking (SIGTERM, SIGINT, SIGHUP, SIGQUIT, a
    // lost display): every screen, top first, still gets "ConfirmCloseMessage",
    // so each saves what it keeps as on a close, and a cancel keeps nothing
    // alive.
    // Touches neither the display nor the platform window, which may be
    // gone. Nothing once the window was closed: its close told the screens.
    void OnQuit();

    // Makes the platform window, hidden. Throws engine_error when it cannot be made.
    void Create();
    // Shows the window in its display mode (full screen in screen-saver mode),
    // which builds the display; a shown window is active. Throws what
    // ChangeDisplayMode throws.
    void Show();
    // Asks the window to close, as its close button does (through the loop).
    void Close();
    bool IsActive() const { return m_active; }
    // The canvas everyone draws on; it survives display rebuilds.
    Graphics::ICanvas* GetCanvas() { return &m_canvasProxy; }
    // The screen made current by a CurrentModeScope, else the top, else null.
    ApplicationMode* GetCurrentMode() const;
    // The top of the stack, or null.
    ApplicationMode* GetTopMode() const;
    // Queues a screen change (ModeChangeOp); the window owns mode from now on.
    void RequestModeChange(ApplicationMode* mode, int operation);
    // The stack, bottom first (tests and tools).
    const std::vector<ApplicationMode*>& GetModes() const { return m_modes; }

    int GetDisplayMode() const { return m_displayMode; }
    // ChangeDisplayMode, then stores the resulting mode (after any fallback) in the profile.
    void SetDisplayMode(int mode);
    // Rebuilds the display in mode, falling back as far as needed; then sends
    // "WindowModeChange" to every screen and resets the loop's timers. Does
    // nothing while the application shuts down. Throws engine_error "This
    // application cannot be run in 256 color mode." on such a desktop, and the
    // last set-up error when no fallback is left.
    void ChangeDisplayMode(int mode);
    void ReapplyDisplayMode() { ChangeDisplayMode(m_displayMode); }
    // The profile's mode, or full screen (windowed under a debugger) without
    // one. apply: switch to it when it differs; otherwise only remember it.
    void LoadDisplayMode(bool apply);

    // The cursor image drawn while the system cursor is off (not owned) and
    // the offset of its point inside the image.
    void SetCursorImage(Graphics::Image* image, const Vector2<float>& hotspot);
    // false hides the system cursor over the active window and draws the cursor image.
    void SetUseSystemCursor(bool use);

    // The platform window; null before Create.
    Platform::INativeWindow* GetHandle() const { return m_handle.get(); }
    // The display; null before Show and after the window was destroyed.
    Graphics::IDisplay* GetDisplay() const { return m_display.get(); }
    bool IsFrameRateShown() const { return m_showFrameRate; }
    bool IsMouseInside() const { return m_mouseInside; }

    // "WindowModeChange", sent to every screen after a display rebuild.
    static InternedName WindowModeChangeMessageName();

protected:
    // Exits and deletes every screen, top first, then the queued ones (which
    // were never entered). A derived window whose screens may reach it while
    // they go calls it in its own destructor; the base destructor calls it too.
    void DeleteScreens();
    // The game keeps its window ticking in the background.
    void SetDeactivateCountdown(int updates) { m_deactivateCountdown = updates; }
    // The screens' part of a frame, inside the scene (the game draws a movie
    // in their place).
    virtual void DrawScreens();

private:
    struct PendingChange
    {
        ApplicationMode* mode;
        int operation;
    };

    void PopMode(ApplicationMode*& activeTop);
    // "ConfirmCloseMessage" to every screen, top first; false when a screen
    // cancelled it and heedCancel stops there.
    bool SendConfirmClose(bool heedCancel);
    void DestroyPlatformWindow();
    void ReleaseDisplay();
    void RebuildDisplay();
    bool FallBack();
    void DrawFrame();
    // Ends the frame for the textures, lets go of those idle for long and now
    // and then hands the heap's free pages back.
    void ReleaseIdleTextures();
    void DrawDim();
    void DrawCursor();
    void DrawFrameRate();
    void UpdateCursorVisibility();
    void SendToModes(const Message& message);
    static void LogException(const engine_error& error);

    NativeWindowFactory m_factory;
    DisplayFactory m_displayFactory;
    IDisplayModeStore* m_displayModeStore;
    std::unique_ptr<Platform::INativeWindow> m_handle;
    // The platform window was destroyed (closing); nothing is drawn or rebuilt after.
    bool m_destroyed = false;
    bool m_active = false;
    // Updates still to run after the window lost the focus.
    int m_deactivateCountdown = 0;
    std::unique_ptr<Graphics::IDisplay> m_display;
    // Owned; deleted with Graphics::DestroyCanvas before the display goes.
    Graphics::ICanvas* m_screenCanvas = nullptr;
    Graphics::cCanvasProxy m_canvasProxy;
    int m_displayMode = DisplayModeFullscreen;
    int m_mouseX = 0;
    int m_mouseY = 0;
    bool m_mouseInside = false;
    std::unique_ptr<Graphics::IDisplaySurface> m_frameRateSurface;
    bool m_showFrameRate = false;
    bool m_useSystemCursor = true;
    Graphics::Image* m_cursorImage = nullptr;
    int m_cursorHotspotX = 0;
    int m_cursorHotspotY = 0;
    // The stack, bottom first; the back is the top.
    std::vector<ApplicationMode*> m_modes;
    std::deque<PendingChange> m_pending;
    // Screens deleted so far; Update hands freed memory back after any go.
    std::size_t m_screensDeleted = 0;
    // A screen went since the last frame: the next frame drawn tells which
    // textures the screens left still use.
    bool m_screenWentSinceFrame = false;
    // Frames failed in a row; back to 0 only when a frame completes.
    int m_consecutiveFailures = 0;
    // Frames since the textures were last looked over, and times they were
    // looked over since the heap was last trimmed.
    int m_framesSinceTextureSweep = 0;
    int m_sweepsSinceHeapTrim = 0;
    // Lets the profile listener outlive the window harmlessly.
    std::shared_ptr<Window*> m_listenerToken;
};
} // namespace Brantle
