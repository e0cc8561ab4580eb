// CDisplay: the graphics device of the window. It picks a drawing device from
// the device table (DisplayDevices.h), sets it up for full screen or for the
// window, decides whether the system runs accelerated ("3D") or through the
// software canvas, and offers the frame operations, off-screen surfaces for
// the software canvas, and the textures of images (ITextureMaker).
//
// Running accelerated needs, besides a hardware device and no "no3d" switch:
// enough video memory (more than 8 MB; unknown counts as enough), a 32-bit
// ARGB texture format with alpha, and textures of at least 1024 x 1024. A
// desktop of fewer than 15 bits per pixel is refused outright.
//
// The window builds a new CDisplay for every display rebuild and sets it up
// once; a set-up that throws leaves nothing half-built. Lost devices: the
// frame operations report DisplayResult::SurfaceLost after dropping every
// texture; RestoreAllSurfaces makes the display usable again and textures come
// back lazily. UI thread only.
#pragma once

#include "Base/Rect.h"
#include "Graphics/IDisplay.h"
#include "Graphics/TextureContainerBase.h"
#include "Platform/IDisplaySystem.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace Brantle::Graphics
{
class ICanvas;
struct DisplayDeviceRecord;

class CDisplay : public IDisplay, public ITextureMaker
{
public:
    // Initialize flags.
    static constexpr int InitFullscreenFlag = 1;

    // Nothing is set up yet. no3D asks for a software device only.
    CDisplay(std::unique_ptr<Platform::IDisplaySystem> system, bool no3D);
    ~CDisplay() override;
    CDisplay(const CDisplay&) = delete;
    CDisplay& operator=(const CDisplay&) = delete;

    // Full screen showing a width x height scene in the first display mode of
    // the chosen device at least that large at exactly bitsPerPixel; the scene
    // is scaled and letterboxed. Throws engine_error or com_error.
    void InitFullscreen(int width, int height, int bitsPerPixel) override;
    // A width x height scene in the window's client area, scaled and
    // letterboxed when the window has another size. Throws as above.
    void InitWindowed(int width, int height) override;
    // The set-up on device; mode is required for full screen (flags bit 0).
    // Throws engine_error "Invalid arguments passed to CDisplay::Initialize"
    // for a null device or a full screen without a mode; otherwise what the
    // set-up throws, after releasing everything.
    void Initialize(DisplayDeviceRecord* device, const Platform::DisplayModeInfo* mode, int flags);

    bool UsesDirect3D() const override { return m_usesDirect3D; }
    bool IsFullscreen() const { return m_fullscreen; }
    int GetWidth() const { return m_width; }
    int GetHeight() const { return m_height; }
    // The accelerated canvas when UsesDirect3D, else the software canvas of
    // width x height; the caller owns it (DestroyCanvas). Throws engine_error
    // when the software canvas cannot make its frame.
    ICanvas* CreateScreenCanvas(int width, int height) override;

    // The texture size the device needs for an image of width x height. Throws
    // com_error "Unable to determine required texture size for an image."
    // without a device.
    void GetTextureSize(int width, int height, int& textureWidth, int& textureHeight) const;
    bool HasPlainTextureFormat() const { return m_plainTextureFormat.has_value(); }
    bool HasAlphaTextureFormat() const { return m_alphaTextureFormat.has_value(); }

    // Drops every texture (accelerated) and restores the default device state,
    // then tells every DisplayResource the device is back.
    void ResetDeviceState() override;
    // Always 0: no other program can take the screen from a window here.
    std::int32_t TestCooperativeLevel() override { return 0; }
    // After SurfaceLost: the display is usable again; 0.
    std::int32_t RestoreAllSurfaces() override;
    void UpdateScreenRect() override;
    const Rect<int>& GetScreenRect() const { return m_screenRect; }

    // The whole back buffer, bars included, becomes transparent black.
    void Clear() override;
    // 0, or SurfaceLost when the device was lost.
    std::int32_t BeginScene() override;
    // Shows the frame: 0, SurfaceLost when the device was lost (every texture
    // is dropped; restore and draw again), or the device's failure.
    std::int32_t EndSceneAndPresent() override;

    // Sends the requested texture filter and clip rectangle to the device when
    // they changed; every accelerated drawing call makes it first.
    void ApplyPendingState();
    void SetRequestedClipRect(const Rect<int>& rect) { m_requestedClipRect = rect; }
    const Rect<int>& GetRequestedClipRect() const { return m_requestedClipRect; }

    // An off-screen surface of width x height in the screen's format; out is
    // null on failure. 0, Pointer without a device, or Fail.
    std::int32_t CreateSurface(std::unique_ptr<Platform::IRenderTexture>& out, int width, int height);
    // The whole surface to (x, y) of the back buffer. InvalidArgument for a
    // null surface, Pointer without a device.
    std::int32_t BlitTextureToBackBuffer(int x, int y, Platform::IRenderTexture* surface);
    // A surface just large enough for text in the display's small built-in
    // font (digits, capitals and a few signs), with the text written in.
    std::int32_t CreateSurfaceFromText(std::unique_ptr<IDisplaySurface>& out, const wchar_t* text,
                                       std::uint32_t background, std::uint32_t foreground) override;
    // A text surface of this display to (x, y) of the back buffer.
    std::int32_t BlitToBackBuffer(int x, int y, IDisplaySurface* surface) override;

    // Releases the device and every texture; the display is as new. 0.
    std::int32_t DestroyObjects();

    // The device; null before a set-up.
    Platform::IRenderDevice* GetDevice() const { return m_device.get(); }
    // The back buffer as width x height ARGB pixels; false when unreadable.
    bool ReadBackBuffer(std::vector<std::uint32_t>& pixels, int& width, int& height);

    // ITextureMaker: the image's texture on this device, or null.
    std::unique_ptr<TextureContainerBase> MakeTexture(Image& image) override;

private:
    DisplayDeviceRecord* SelectDevice();
    void CreateEnvironment(DisplayDeviceRecord* device, const Platform::DisplayModeInfo* mode);
    void ChooseTextureFormats(const DisplayDeviceRecord& device);
    void HandleDeviceLost();

    std::unique_ptr<Platform::IDisplaySystem> m_system;
    bool m_no3D;
    bool m_fullscreen = false;
    int m_width = 0;
    int m_height = 0;
    Rect<int> m_screenRect;
    std::unique_ptr<Platform::IRenderDevice> m_device;
    int m_appliedFilter = -1;
    int m_requestedFilter = 0;
    Rect<int> m_appliedClipRect{0, 0, 0, 0};
    Rect<int> m_requestedClipRect{-1, -1, 2147483647, 2147483647};
    std::optional<Platform::TextureFormatInfo> m_plainTextureFormat;
    std::optional<Platform::TextureFormatInfo> m_alphaTextureFormat;
    bool m_usesDirect3D = false;
    bool m_deviceLost = false;
};
} // namespace Brantle::Graphics
