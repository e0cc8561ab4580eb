#include "Platform/SdlWindow.h"

#include "Base/EngineError.h"
#include "Base/TextConversion.h"

#include <SDL.h>

namespace Brantle::Platform
{
std::unique_ptr<INativeWindow> CreateSdlWindow(const std::wstring& title, int width, int height)
{
    return std::make_unique<SdlWindow>(title, width, height);
}

SdlWindow::SdlWindow(const std::wstring& title, int width, int height)
{
    // The engine decides when to quit: closing the last window must not.
    SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw engine_error(__FILE__, __LINE__,
                           std::string("Creating the main window failed.\n") + SDL_GetError());
    m_window = SDL_CreateWindow(ToUtf8(title).c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                height, SDL_WINDOW_HIDDEN);
    if (!m_window)
    {
        std::string reason = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw engine_error(__FILE__, __LINE__, "Creating the main window failed.\n" + reason);
    }
    m_windowId = SDL_GetWindowID(m_window);
}

SdlWindow::~SdlWindow()
{
    if (m_window)
        SDL_DestroyWindow(m_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void SdlWindow::Show()
{
    if (m_window)
        SDL_ShowWindow(m_window);
}

void SdlWindow::Raise()
{
    if (!m_window)
        return;
    SDL_RestoreWindow(m_window);
    SDL_RaiseWindow(m_window);
}

void SdlWindow::Destroy()
{
    if (m_window)
    {
        SDL_DestroyWindow(m_window);
        m_window = nullptr;
    }
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
}

void SdlWindow::PostClose()
{
    if (!m_window)
        return;
    SDL_Event close{};
    close.type = SDL_WINDOWEVENT;
    close.window.windowID = m_windowId;
    close.window.event = SDL_WINDOWEVENT_CLOSE;
    SDL_PushEvent(&close);
}

void SdlWindow::Present()
{
    if (!m_window)
        return;
    if (SDL_Surface* surface = SDL_GetWindowSurface(m_window))
    {
        SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 0));
        SDL_UpdateWindowSurface(m_window);
    }
}

bool SdlWindow::PollEvent(WindowEvent& event)
{
    SDL_Event sdl;
    if (!SDL_PollEvent(&sdl))
        return false;
    event = WindowEvent{};
    if (sdl.type == SDL_QUIT)
        event.type = WindowEvent::Type::Quit;
    else if (sdl.type == SDL_WINDOWEVENT && sdl.window.windowID == m_windowId)
    {
        switch (sdl.window.event)
        {
        case SDL_WINDOWEVENT_CLOSE:
            event.type = WindowEvent::Type::Close;
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            event.type = WindowEvent::Type::Activate;
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            event.type = WindowEvent::Type::Deactivate;
            break;
        case SDL_WINDOWEVENT_EXPOSED:
            event.type = WindowEvent::Type::Expose;
            break;
        default:
            break;
        }
    }
    return true;
}

void SdlWindow::WaitEvent(std::uint32_t timeoutMilliseconds)
{
    SDL_WaitEventTimeout(nullptr, static_cast<int>(timeoutMilliseconds));
}

void SdlWindow::GetScreenSize(int& width, int& height)
{
    int display = m_window ? SDL_GetWindowDisplayIndex(m_window) : 0;
    SDL_DisplayMode mode{};
    if (display < 0 || SDL_GetDesktopDisplayMode(display, &mode) != 0)
    {
        width = 0;
        height = 0;
        return;
    }
    width = mode.w;
    height = mode.h;
}
} // namespace Brantle::Platform
