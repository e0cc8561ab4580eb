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
    void Present() override { ++m_presentCount; }
    bool PollEvent(WindowEvent& event) override;
    // Returns at once: nothing outside the process can queue an event.
    void WaitEvent(std::uint32_t) override {}
    void GetScreenSize(int& width, int& height) override;

    void Push(WindowEvent::Type type);
    void SetScreenSize(int width, int height);

    bool IsShown() const { return m_shown; }
    bool IsDestroyed() const { return m_destroyed; }
    int GetRaiseCount() const { return m_raiseCount; }
    int GetPresentCount() const { return m_presentCount; }

private:
    std::deque<WindowEvent> m_events;
    int m_screenWidth = 1024;
    int m_screenHeight = 768;
    bool m_shown = false;
    bool m_destroyed = false;
    int m_raiseCount = 0;
    int m_presentCount = 0;
};
} // namespace Brantle::Platform
