// A stand-in display on an SDL renderer until the graphics device lands: it
// clears and presents frames, letterboxes the scene in full screen and offers
// a screen canvas that fills rectangles (enough for the window's dimming).
// It is "3D" when SDL gives an accelerated renderer and no3D was not asked
// for. It has no text surfaces.
#pragma once

#include "Graphics/IDisplay.h"

struct SDL_Renderer;
struct SDL_Window;

namespace Brantle::Platform
{
class SdlDisplay final : public Graphics::IDisplay
{
public:
    // window must outlive the display.
    SdlDisplay(SDL_Window* window, bool no3D);
    ~SdlDisplay() override;
    SdlDisplay(const SdlDisplay&) = delete;
    SdlDisplay& operator=(const SdlDisplay&) = delete;

    // Both throw engine_error when no renderer can be made, and com_error
    // DDERR_NOPALETTEATTACHED on a desktop of 256 colours or fewer.
    void InitFullscreen(int width, int height, int bitsPerPixel) override;
    void InitWindowed(int width, int height) override;
    bool UsesDirect3D() const override { return m_accelerated; }
    Graphics::ICanvas* CreateScreenCanvas(int width, int height) override;
    void ResetDeviceState() override {}
    std::int32_t TestCooperativeLevel() override { return 0; }
    std::int32_t RestoreAllSurfaces() override { return 0; }
    void UpdateScreenRect() override {}
    void Clear() override;
    std::int32_t BeginScene() override { return 0; }
    std::int32_t EndSceneAndPresent() override;
    std::int32_t CreateSurfaceFromText(std::unique_ptr<Graphics::IDisplaySurface>& out, const wchar_t* text,
                                       std::uint32_t background, std::uint32_t foreground) override;
    std::int32_t BlitToBackBuffer(int x, int y, Graphics::IDisplaySurface* surface) override;

private:
    void SetUp(int width, int height);

    SDL_Window* m_window;
    bool m_no3D;
    SDL_Renderer* m_renderer = nullptr;
    bool m_accelerated = false;
};
} // namespace Brantle::Platform
