// A window without a screen: events come only from Push(), PostClose() and
// Destroy(). Tests run the application's loop on it.
#pragma once

#include "Platform/INativeWindow.h"

#include <deque>

namespace Brantle::Platform
{
class HeadlessWindow final : public INativeWindow
{
public:
    HeadlessWindow() = default;

    void Show() override { m_shown = true; }
    void Raise() override { ++m_raiseCount; }
    void Destroy() override;
    void PostClose() override;
    void SetFullscreen(bool fullscreen) override;
    bool IsMinimized() const override { return m_minimized; }
    void TrackMouseLeave() override { ++m_leaveRequests; }
    void ShowCursor(bool visible) override { m_cursorVisible = visible; }
    void SetIcon(int width, int height, const std::uint32_t*) override
    {
        m_iconWidth = width;
        m_iconHeight = height;
    }
    // None: the graphics layer gives this window a display that draws nothing.
    std::unique_ptr<IDisplaySystem> CreateDisplaySystem() override;
    bool PollEvent(WindowEvent& event) override;
    // Returns at once: nothing outside the process can queue an event.
    void WaitEvent(std::uint32_t) override {}
    void GetScreenSize(int& width, int& height) override;

    void Push(WindowEvent::Type type);
    void Push(const WindowEvent& event);
    void SetScreenSize(int width, int height);
    void SetMinimized(bool minimized) { m_minimized = minimized; }

    bool IsShown() const { return m_shown; }
    bool IsDestroyed() const { return m_destroyed; }
    bool IsFullscreen() const { return m_fullscreen; }
    bool IsCursorVisible() const { return m_cursorVisible; }
    int GetRaiseCount() const { return m_raiseCount; }
    int GetLeaveRequestCount() const { return m_leaveRequests; }
    // The size of the last icon set; 0 x 0 without one.
    int GetIconWidth() const { return m_iconWidth; }
    int GetIconHeight() const { return m_iconHeight; }

private:
    std::deque<WindowEvent> m_events;
    int m_screenWidth = 1024;
    int m_screenHeight = 768;
    bool m_shown = false;
    bool m_destroyed = false;
    bool m_fullscreen = false;
    bool m_minimized = false;
    bool m_cursorVisible = true;
    int m_raiseCount = 0;
    int m_leaveRequests = 0;
    int m_iconWidth = 0;
    int m_iconHeight = 0;
};
} // namespace Brantle::Platform
