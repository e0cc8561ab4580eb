// The SDL backend of INativeWindow. SIGINT and SIGTERM reach the event queue
// as quit events (SDL's signal handlers); closing the window quits only
// through Destroy(), never by itself.
#pragma once

#include "Platform/INativeWindow.h"

struct SDL_Window;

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
    void Present() override;
    bool PollEvent(WindowEvent& event) override;
    void WaitEvent(std::uint32_t timeoutMilliseconds) override;
    void GetScreenSize(int& width, int& height) override;

private:
    SDL_Window* m_window = nullptr;
    std::uint32_t m_windowId = 0;
};
} // namespace Brantle::Platform
