/*
 * Draws through one SDL renderer on a window it does not own. InitFullscreen and InitWindowed both
 * go to SetUp, which rebuilds the renderer and makes the scene size its logical size so that SDL
 * scales and letterboxes the scene. Clear, EndSceneAndPresent and CreateScreenCanvas use that
 * renderer, and they do nothing or return null until a SetUp has succeeded.
 */
#include "Platform/SdlDisplay.h"

#include "Base/EngineError.h"
#include "Base/Log.h"
#include "Platform/SdlScreenCanvas.h"

#include <SDL.h>

namespace Brantle::Platform
{
SdlDisplay::SdlDisplay(SDL_Window* window, bool no3D) : m_window(window), m_no3D(no3D) {}

SdlDisplay::~SdlDisplay()
{
    if (m_renderer)
        SDL_DestroyRenderer(m_renderer);
}

void SdlDisplay::InitFullscreen(int width, int height, int)
{
    // Desktop full screen keeps the desktop's own mode; the scene is scaled into it.
    SetUp(width, height);
}

void SdlDisplay::InitWindowed(int width, int height)
{
    SetUp(width, height);
}

void SdlDisplay::SetUp(int width, int height)
{
    // A second Init call replaces the renderer, so the old one is destroyed first and m_renderer
    // is null while the new one is made.
    if (m_renderer)
    {
        SDL_DestroyRenderer(m_renderer);
        m_renderer = nullptr;
    }
    m_accelerated = false;

    SDL_DisplayMode desktop{};
    const int index = SDL_GetWindowDisplayIndex(m_window);
    // format 0 is an unknown desktop format and is let through; only a known format of 8 bits or
    // fewer is refused, before any renderer exists.
    if (index >= 0 && SDL_GetDesktopDisplayMode(index, &desktop) == 0 && desktop.format != 0 &&
        SDL_BITSPERPIXEL(desktop.format) <= 8)
        throw com_error(__FILE__, __LINE__, static_cast<std::uint32_t>(Graphics::DDERR_NOPALETTEATTACHED),
                        "Screen is in 256 color or less mode.");

    // Without flags SDL tries the accelerated drivers first and ends with the software one.
    m_renderer = SDL_CreateRenderer(m_window, -1, m_no3D ? SDL_RENDERER_SOFTWARE : 0);
    if (!m_renderer)
        throw engine_error(__FILE__, __LINE__, std::string("Could not create the renderer.\n") + SDL_GetError());
    // On failure the fresh renderer is destroyed and m_renderer is left null, so Clear, present
    // and canvas calls stay no-ops after the throw. The error text is copied first because
    // destroying can change SDL_GetError.
    if (SDL_RenderSetLogicalSize(m_renderer, width, height) != 0)
    {
        std::string reason = SDL_GetError();
        SDL_DestroyRenderer(m_renderer);
        m_renderer = nullptr;
        throw engine_error(__FILE__, __LINE__, "Could not set the scene size.\n" + reason);
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(m_renderer, &info);
    // A forced software renderer counts as unaccelerated even if SDL flags it otherwise, so
    // UsesDirect3D follows no3D first.
    m_accelerated = !m_no3D && (info.flags & SDL_RENDERER_ACCELERATED) != 0;
    BRANTLE_LOG("Display: %s renderer \"%s\"\n", m_accelerated ? "accelerated" : "software",
                info.name ? info.name : "");
}

Graphics::ICanvas* SdlDisplay::CreateScreenCanvas(int width, int height)
{
    if (!m_renderer)
        return nullptr;
    return new SdlScreenCanvas(m_renderer, width, height);
}

void SdlDisplay::Clear()
{
    if (!m_renderer)
        return;
    SDL_SetRenderDrawColor(m_renderer, 0, 0, 0, 255);
    SDL_RenderClear(m_renderer);
}

std::int32_t SdlDisplay::EndSceneAndPresent()
{
    if (m_renderer)
        SDL_RenderPresent(m_renderer);
    // Always reports success, with or without a renderer.
    return 0;
}

std::int32_t SdlDisplay::CreateSurfaceFromText(std::unique_ptr<Graphics::IDisplaySurface>& out, const wchar_t*,
                                               std::uint32_t, std::uint32_t)
{
    out.reset();
    return Graphics::E_NOTIMPL;
}

std::int32_t SdlDisplay::BlitToBackBuffer(int, int, Graphics::IDisplaySurface*)
{
    return Graphics::E_NOTIMPL;
}
} // namespace Brantle::Platform
