// The SDL backend of INativeWindow. SIGINT and SIGTERM reach the event queue
// as quit events (SDL's signal handlers), and so do SIGHUP and SIGQUIT, sent
// on as SIGTERM (ProcessSignals.h); closing the window quits only through
// Destroy(), never by itself. Full screen is SDL's desktop full
// screen under a window manager; without one the window covers the screen by
// itself. After every switch SDL's size is made the real window's, and the
// display letterboxes the scene in that size.
#pragma once

#include "Platform/INativeWindow.h"

#include <SDL_rect.h>

struct SDL_Window;
union SDL_Event;

namespace Brantle::Platform
{
class SdlWindow final : public INativeWindow
{
public:
    // Throws engine_error "Creating the main window failed." with SDL's reason.
    SdlWindow(const std::wstring& title, int width, int height);
    ~SdlWindow() override;
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    void Show() override;
    void Raise() override;
    void Destroy() override;
    void PostClose() override;
    void SetFullscreen(bool fullscreen) override;
    bool IsMinimized() const override;
    void TrackMouseLeave() override { m_trackingLeave = true; }
    void ShowCursor(bool visible) override;
    // One image for every size the desktop shows; failures are logged.
    void SetIcon(int width, int height, const std::uint32_t* argbPixels) override;
    // The SDL renderer of this window. Throws engine_error once the window is destroyed.
    std::unique_ptr<IDisplaySystem> CreateDisplaySystem() override;
    bool PollEvent(WindowEvent& event) override;
    void WaitEvent(std::uint32_t timeoutMilliseconds) override;
    void GetScreenSize(int& width, int& height) override;

    // The engine's event for one SDL event (Type::Other for the rest).
    WindowEvent Translate(const SDL_Event& sdl);
    // SDL's id of the window; window events of other ids are not ours.
    std::uint32_t GetWindowId() const { return m_windowId; }

private:
    // Without a window manager: asks for m_place when the window is not
    // there; wait: until the server and SDL both hold it (half a second at most).
    void KeepPlace(bool wait);
    // Under one: waits until SDL's size is the real window's, and makes it so
    // where SDL can be told.
    void AgreeWithRealSize();

    SDL_Window* m_window = nullptr;
    std::uint32_t m_windowId = 0;
    int m_width;
    int m_height;
    bool m_trackingLeave = false;
    // No window manager runs: the window keeps m_place by itself, the whole
    // screen in full screen and the centred scene size otherwise.
    bool m_bare = false;
    SDL_Rect m_place{};
    // The last key down, whose modifiers the text it typed carries.
    std::uint16_t m_lastKeyMod = 0;
    std::int32_t m_lastKeycode = 0;
};
} // namespace Brantle::Platform
