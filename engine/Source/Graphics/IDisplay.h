// What the window needs of the graphics device: set-up for full screen or a
// window, the frame operations, surface restoration after a loss and a small
// off-screen surface for the frame-rate text. The window deletes its display
// and asks for a new one at every display-mode change and every fallback, so a
// display is set up exactly once.
//
// Results are device results: 0 (or any non-negative value) succeeds, a
// negative value fails; the codes the window reacts to are named below.
// Set-up failures throw instead (engine_error, or com_error carrying the
// device's result) and leave nothing half-built.
#pragma once

#include <cstdint>
#include <memory>

namespace Brantle::Graphics
{
class ICanvas;

// Device results the window tells apart.
constexpr std::int32_t DDERR_SURFACELOST = static_cast<std::int32_t>(0x887601C2);
constexpr std::int32_t DDERR_WRONGMODE = static_cast<std::int32_t>(0x8876024B);
constexpr std::int32_t DDERR_EXCLUSIVEMODEALREADYSET = static_cast<std::int32_t>(0x88760245);
constexpr std::int32_t DDERR_NOEXCLUSIVEMODE = static_cast<std::int32_t>(0x887600E1);
// The display's report of a 256-colour desktop, on which the program cannot run.
constexpr std::int32_t DDERR_NOPALETTEATTACHED = static_cast<std::int32_t>(0x8876023C);
// A display without the operation (the stand-in displays have no text surfaces).
constexpr std::int32_t E_NOTIMPL = static_cast<std::int32_t>(0x80004001);

// An off-screen surface that text is written into (the frame-rate overlay).
class IDisplaySurface
{
public:
    virtual ~IDisplaySurface() = default;
    // Writes text at (x, y) of the surface in the two 16-bit colours.
    virtual std::int32_t DrawText(const wchar_t* text, int x, int y, std::uint32_t background,
                                  std::uint32_t foreground) = 0;
};

class IDisplay
{
public:
    virtual ~IDisplay() = default;

    // Full screen showing a width x height scene at bitsPerPixel. Throws on failure.
    virtual void InitFullscreen(int width, int height, int bitsPerPixel) = 0;
    // A width x height scene in the window's client area. Throws on failure.
    virtual void InitWindowed(int width, int height) = 0;
    // True when the accelerated device draws (the window then dims under modal screens).
    virtual bool UsesDirect3D() const = 0;
    // The screen canvas for this set-up: the accelerated one when UsesDirect3D,
    // else the software one of width x height. It offers IScreen; the caller
    // owns it and deletes it with DestroyCanvas before the display goes. Null
    // when the display draws nothing.
    virtual ICanvas* CreateScreenCanvas(int width, int height) = 0;
    // Puts the device into its default state; called after every set-up.
    virtual void ResetDeviceState() = 0;

    // Whether the device may draw now; DDERR_NOEXCLUSIVEMODE or
    // DDERR_EXCLUSIVEMODEALREADYSET while another program holds the screen.
    virtual std::int32_t TestCooperativeLevel() = 0;
    // Restores every surface after a loss.
    virtual std::int32_t RestoreAllSurfaces() = 0;
    // Fits the scene again to the window's real size after it moved or changed size.
    virtual void UpdateScreenRect() = 0;

    // Clears the back buffer, the bars around the scene too, to transparent black.
    virtual void Clear() = 0;
    virtual std::int32_t BeginScene() = 0;
    // Ends the scene and puts the frame on the screen. DDERR_SURFACELOST when
    // the surfaces were lost (they are restored; the frame must be drawn again).
    virtual std::int32_t EndSceneAndPresent() = 0;

    // A surface just large enough for text, with the text written into it; out
    // stays null on failure.
    virtual std::int32_t CreateSurfaceFromText(std::unique_ptr<IDisplaySurface>& out, const wchar_t* text,
                                               std::uint32_t background, std::uint32_t foreground) = 0;
    // Copies the surface to (x, y) of the back buffer.
    virtual std::int32_t BlitToBackBuffer(int x, int y, IDisplaySurface* surface) = 0;
};
} // namespace Brantle::Graphics
