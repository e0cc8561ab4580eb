#include "Platform/SdlWindow.h"

#include "Base/EngineError.h"
#include "Base/Log.h"
#include "Base/TextConversion.h"
#include "Platform/DisplayConnection.h"
#include "Platform/ProcessSignals.h"
#include "Platform/SdlDisplaySystem.h"
#include "Platform/SdlKeyTranslation.h"
#include "Platform/VirtualKeys.h"
#include "Platform/X11WindowState.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>

namespace Brantle::Platform
{
std::unique_ptr<INativeWindow> CreateSdlWindow(const std::wstring& title, int width, int height)
{
    return std::make_unique<SdlWindow>(title, width, height);
}

SdlWindow::SdlWindow(const std::wstring& title, int width, int height) : m_width(width), m_height(height)
{
    // The engine decides when to quit: closing the last window must not.
    SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
    // Leaving full screen when the focus goes would fight the engine's own
    // display switching.
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw engine_error(__FILE__, __LINE__,
                           std::string("Creating the main window failed.\n") + SDL_GetError());
    // SDL has taken SIGINT and SIGTERM for quit events (unless told not to);
    // the terminal's hang-up and Ctrl+\ end the game the same way.
    TreatHangUpAndQuitAsTerminate();
    // SDL falls back to its invisible drivers when no display answers; unless
    // one of them was asked for, a game nobody can see must not start.
    const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    const char* driver = SDL_GetCurrentVideoDriver();
    if ((!asked || !*asked) && driver &&
        (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0))
    {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw engine_error(__FILE__, __LINE__,
                           "Creating the main window failed.\nNo display could be opened (DISPLAY or "
                           "WAYLAND_DISPLAY names none that answers).");
    }
    EndCleanlyOnLostDisplay();
    m_window = SDL_CreateWindow(ToUtf8(title).c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                height, SDL_WINDOW_HIDDEN);
    if (!m_window)
    {
        std::string reason = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw engine_error(__FILE__, __LINE__, "Creating the main window failed.\n" + reason);
    }
    m_windowId = SDL_GetWindowID(m_window);
    // Characters come as text events, as the desktop's layout makes them.
    // SDL starts text input with its video on most desktops; not on all.
    SDL_StartTextInput();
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

void SdlWindow::SetFullscreen(bool fullscreen)
{
    if (!m_window)
        return;
    if (fullscreen && (SDL_GetWindowFlags(m_window) & SDL_WINDOW_MINIMIZED))
        SDL_RestoreWindow(m_window);
    const bool bare = !HasX11WindowManager(m_window);
    if (bare)
    {
        // Nobody acts on a full-screen request here, and SDL's stored size
        // then drifts from the real window's. The window stays an ordinary one
        // that covers the screen by itself, whose place SDL always knows.
        if (SDL_GetWindowFlags(m_window) & SDL_WINDOW_FULLSCREEN)
            SDL_SetWindowFullscreen(m_window, 0);
        const int display = SDL_GetWindowDisplayIndex(m_window);
        SDL_Rect bounds{0, 0, m_width, m_height};
        if (display >= 0)
            SDL_GetDisplayBounds(display, &bounds);
        if (fullscreen)
            m_place = bounds;
        else
            m_place = SDL_Rect{bounds.x + std::max(0, (bounds.w - m_width) / 2),
                               bounds.y + std::max(0, (bounds.h - m_height) / 2), m_width, m_height};
    }
    else
    {
        if (m_bare && !fullscreen)
        {
            SDL_SetWindowSize(m_window, m_width, m_height);
            SDL_SetWindowPosition(m_window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
        }
        if (SDL_SetWindowFullscreen(m_window, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0)
            throw engine_error(__FILE__, __LINE__,
                               std::string(fullscreen ? "Could not enter full screen.\n"
                                                      : "Could not leave full screen.\n") +
                                   SDL_GetError());
        if (!fullscreen)
        {
            // A window maximised on its way to full screen comes back at its own size.
            if (SDL_GetWindowFlags(m_window) & SDL_WINDOW_MAXIMIZED)
                SDL_RestoreWindow(m_window);
            SDL_SetWindowSize(m_window, m_width, m_height);
        }
    }
    m_bare = bare;
    SDL_ShowWindow(m_window);
    if (m_bare)
        KeepPlace(true);
    else
        AgreeWithRealSize();
}

void SdlWindow::KeepPlace(bool wait)
{
    // SDL may make the X window anew (for an OpenGL renderer) or drop a move
    // asked for while it was hidden: the real place is checked, and asked for
    // again until the server and SDL both hold it.
    SDL_Rect real{};
    int sdlWidth = 0;
    int sdlHeight = 0;
    for (int look = 0; look < (wait ? 50 : 1); ++look)
    {
        if (wait)
            SDL_PumpEvents();
        if (!ReadX11Place(m_window, real))
            return;
        SDL_GetWindowSize(m_window, &sdlWidth, &sdlHeight);
        if (real.x == m_place.x && real.y == m_place.y && real.w == m_place.w && real.h == m_place.h &&
            sdlWidth == m_place.w && sdlHeight == m_place.h)
            return;
        if (look % 10 == 0)
        {
            SDL_SetWindowPosition(m_window, m_place.x, m_place.y);
            SDL_SetWindowSize(m_window, m_place.w, m_place.h);
        }
        if (wait)
            SDL_Delay(10);
    }
    if (!wait)
        return;
    BRANTLE_LOG("SdlWindow: the window stays %dx%d at (%d, %d), SDL holds %dx%d, for %dx%d at (%d, %d)\n",
                real.w, real.h, real.x, real.y, sdlWidth, sdlHeight, m_place.w, m_place.h, m_place.x,
                m_place.y);
}

void SdlWindow::AgreeWithRealSize()
{
    // Under a window manager the window takes the size it gives, a moment
    // later: its configure events are taken in until SDL holds that size.
    SDL_Rect real{};
    int sdlWidth = 0;
    int sdlHeight = 0;
    for (int look = 0; look < 50; ++look)
    {
        SDL_PumpEvents();
        if (!ReadX11Place(m_window, real))
            return;
        SDL_GetWindowSize(m_window, &sdlWidth, &sdlHeight);
        if (real.w == sdlWidth && real.h == sdlHeight)
            return;
        SDL_Delay(10);
    }
    BRANTLE_LOG("SdlWindow: SDL holds %dx%d for a %dx%d window\n", sdlWidth, sdlHeight, real.w, real.h);
    // An ordinary window's size SDL takes as it is told; a full-screen one's
    // follows the window manager's next configure event.
    if (!(SDL_GetWindowFlags(m_window) & SDL_WINDOW_FULLSCREEN))
        SDL_SetWindowSize(m_window, real.w, real.h);
}

bool SdlWindow::IsMinimized() const
{
    return m_window && (SDL_GetWindowFlags(m_window) & SDL_WINDOW_MINIMIZED) != 0;
}

void SdlWindow::ShowCursor(bool visible)
{
    const int wanted = visible ? SDL_ENABLE : SDL_DISABLE;
    if (SDL_WasInit(SDL_INIT_VIDEO) != 0 && SDL_ShowCursor(SDL_QUERY) != wanted)
        SDL_ShowCursor(wanted);
}

void SdlWindow::SetIcon(int width, int height, const std::uint32_t* argbPixels)
{
    if (!m_window || !argbPixels || width <= 0 || height <= 0)
        return;
    // SDL reads the pixels through the surface without taking them over; the
    // window keeps its own copy of the icon.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<std::uint32_t*>(argbPixels), width, height, 32, width * 4, SDL_PIXELFORMAT_ARGB8888);
    if (!surface)
    {
        BRANTLE_LOG("SdlWindow: the window icon was not set: %s\n", SDL_GetError());
        return;
    }
    SDL_SetWindowIcon(m_window, surface);
    SDL_FreeSurface(surface);
}

std::unique_ptr<IDisplaySystem> SdlWindow::CreateDisplaySystem()
{
    if (!m_window)
        throw engine_error(__FILE__, __LINE__, "The window was destroyed: no display can be made for it.");
    return CreateSdlDisplaySystem(m_window);
}

bool SdlWindow::PollEvent(WindowEvent& event)
{
    SDL_Event sdl;
    if (!SDL_PollEvent(&sdl))
        return false;
    event = Translate(sdl);
    return true;
}

WindowEvent SdlWindow::Translate(const SDL_Event& sdl)
{
    using Type = WindowEvent::Type;
    WindowEvent event;
    switch (sdl.type)
    {
    case SDL_QUIT:
        event.type = Type::Quit;
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
    {
        if (sdl.type == SDL_KEYDOWN)
        {
            m_lastKeyMod = sdl.key.keysym.mod;
            m_lastKeycode = sdl.key.keysym.sym;
        }
        event.virtualKey = VirtualKeyFromSdlKey(sdl.key.keysym.sym, sdl.key.keysym.scancode);
        if (event.virtualKey == 0)
            break;
        // The state of this key, not SDL's state now, which is that of the
        // newest event SDL took in.
        event.modifiers = KeyModifiersFromSdl(sdl.key.keysym.mod);
        // As the desktop the engine was made for reports them: keys under Alt
        // (without Ctrl, which makes AltGr characters), Alt itself and F10.
        const bool system = (event.modifiers.alt && !event.modifiers.control) ||
                            event.virtualKey == VK_MENU || event.virtualKey == VK_F10;
        const bool down = sdl.type == SDL_KEYDOWN;
        event.type =
            system ? (down ? Type::SysKeyDown : Type::SysKeyUp) : (down ? Type::KeyDown : Type::KeyUp);
        event.repeat = down && sdl.key.repeat != 0;
        break;
    }
    case SDL_TEXTINPUT:
        event.text = FromUtf8(sdl.text.text);
        if (event.text.empty())
            break;
        event.type = Type::Text;
        event.modifiers = TextModifiersFromSdl(m_lastKeyMod, m_lastKeycode, event.text);
        break;
    case SDL_MOUSEMOTION:
        event.type = Type::MouseMove;
        event.x = sdl.motion.x;
        event.y = sdl.motion.y;
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    {
        const bool down = sdl.type == SDL_MOUSEBUTTONDOWN;
        if (sdl.button.button == SDL_BUTTON_LEFT)
            event.type = down ? Type::LButtonDown : Type::LButtonUp;
        else if (sdl.button.button == SDL_BUTTON_RIGHT)
            event.type = down ? Type::RButtonDown : Type::RButtonUp;
        event.x = sdl.button.x;
        event.y = sdl.button.y;
        break;
    }
    case SDL_WINDOWEVENT:
        if (sdl.window.windowID != m_windowId)
            break;
        switch (sdl.window.event)
        {
        case SDL_WINDOWEVENT_CLOSE:
            event.type = Type::Close;
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            event.type = Type::Activate;
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            event.type = Type::Deactivate;
            break;
        case SDL_WINDOWEVENT_EXPOSED:
            event.type = Type::Expose;
            break;
        case SDL_WINDOWEVENT_SHOWN:
            // A window made anew for an OpenGL renderer comes up where SDL
            // last held it: asked once to go back, never waited for here.
            if (m_bare)
                KeepPlace(false);
            event.type = Type::Move;
            break;
        case SDL_WINDOWEVENT_MOVED:
        case SDL_WINDOWEVENT_RESIZED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            event.type = Type::Move;
            break;
        case SDL_WINDOWEVENT_MAXIMIZED:
            event.type = Type::Maximize;
            break;
        case SDL_WINDOWEVENT_LEAVE:
            if (m_trackingLeave)
            {
                m_trackingLeave = false;
                event.type = Type::MouseLeave;
            }
            break;
        default:
            break;
        }
        break;
    default:
        break;
    }
    return event;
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
