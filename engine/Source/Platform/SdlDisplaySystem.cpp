/*
 * Presents SDL's displays, display modes and render drivers as adapters, modes and drawing
 * devices, and makes a render device from a chosen driver. The constructor builds the device list
 * once and keeps a parallel list of SDL driver indices. EnumerateAdapters hands the same device
 * list to every display. CreateDevice maps a listed device back to its SDL driver and wraps the
 * new renderer in an SdlRenderDevice.
 */
#include "Platform/SdlDisplaySystem.h"

#include "Platform/SdlRenderDevice.h"

#include <SDL.h>

#include <cstring>

namespace Brantle::Platform
{
namespace
{
// Depth from bytes per pixel. ARGB8888 and RGB888 are both 4 bytes and give 32, although SDL calls
// RGB888 24 bits. INDEX4 reports 0 bytes, so its own 4 bits are used instead. An unknown format
// gives 0.
int BitsOf(Uint32 format)
{
    if (format == SDL_PIXELFORMAT_UNKNOWN)
        return 0;
    const int bytes = SDL_BYTESPERPIXEL(format);
    // Formats of less than a byte per pixel (1- and 4-bit indexed) report 0 bytes.
    return bytes > 0 ? bytes * 8 : static_cast<int>(SDL_BITSPERPIXEL(format));
}

TextureFormatInfo DescribeTextureFormat(Uint32 format)
{
    TextureFormatInfo info;
    info.format.bitsPerPixel = BitsOf(format);
    // A FOURCC format (a YUV layout) has no masks, so only its code and depth are filled in.
    if (SDL_ISPIXELFORMAT_FOURCC(format))
    {
        info.flags = PixelFormatFlag::FourCC;
        info.fourCC = format;
        return info;
    }
    if (SDL_ISPIXELFORMAT_INDEXED(format))
    {
        switch (SDL_BITSPERPIXEL(format))
        {
        case 8:
            info.flags = PixelFormatFlag::PaletteIndexed8;
            break;
        case 4:
            info.flags = PixelFormatFlag::PaletteIndexed4;
            break;
        default:
            info.flags = PixelFormatFlag::PaletteIndexed1;
            break;
        }
        return info;
    }
    int bpp = 0;
    Uint32 r = 0, g = 0, b = 0, a = 0;
    // If SDL cannot give masks for the format, flags and masks keep their defaults.
    if (SDL_PixelFormatEnumToMasks(format, &bpp, &r, &g, &b, &a))
    {
        info.format.redMask = r;
        info.format.greenMask = g;
        info.format.blueMask = b;
        info.format.alphaMask = a;
        info.flags = PixelFormatFlag::Rgb | (a ? PixelFormatFlag::AlphaPixels : 0);
    }
    return info;
}

bool IsDummyVideo()
{
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver && std::strcmp(driver, "dummy") == 0;
}
} // namespace

SdlDisplaySystem::SdlDisplaySystem(SDL_Window* window) : m_window(window)
{
    // The drawing devices are the same on every display. They are listed here
    // too, since the device table is filled only once per run.
    std::vector<DrawingDeviceInfo>& devices = m_devices;
    // An empty or absent hint lists every driver; otherwise only the driver whose name matches it,
    // ignoring case, is kept.
    const char* only = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    bool preferredTaken = false;
    for (int i = 0, n = SDL_GetNumRenderDrivers(); i < n; ++i)
    {
        SDL_RendererInfo info;
        if (SDL_GetRenderDriverInfo(i, &info) != 0)
            continue;
        if (only && *only && SDL_strcasecmp(only, info.name) != 0)
            continue;
        const bool accelerated = (info.flags & SDL_RENDERER_ACCELERATED) != 0;
        // Under the dummy video driver accelerated drivers are skipped, leaving only software
        // ones.
        if (accelerated && IsDummyVideo())
            continue;
        DrawingDeviceInfo device;
        device.name = info.name;
        device.hardwareRasterization = accelerated;
        // The first accelerated driver listed becomes preferred. For example, drivers opengl,
        // opengles2 and software give PreferredHardware, Hardware and Software.
        device.kind = !accelerated     ? DeviceKind::Software
                      : preferredTaken ? DeviceKind::Hardware
                                       : DeviceKind::PreferredHardware;
        preferredTaken = preferredTaken || accelerated;
        device.renderDepths = RenderDepth::Bits16 | RenderDepth::Bits24 | RenderDepth::Bits32;
        for (Uint32 f = 0; f < info.num_texture_formats; ++f)
            device.textureFormats.push_back(DescribeTextureFormat(info.texture_formats[f]));
        devices.push_back(device);
        // Skipped drivers make list positions differ from SDL's indices. This parallel list keeps
        // each device's SDL index at the same position.
        m_driverIndices.push_back(i);
    }
}

std::vector<AdapterInfo> SdlDisplaySystem::EnumerateAdapters()
{
    std::vector<AdapterInfo> adapters;
    const char* videoDriver = SDL_GetCurrentVideoDriver();
    for (int d = 0, n = SDL_GetNumVideoDisplays(); d < n; ++d)
    {
        AdapterInfo adapter;
        const char* name = SDL_GetDisplayName(d);
        adapter.description = name ? name : "";
        // Display 0 is taken as the primary one.
        adapter.primary = d == 0;
        adapter.identifier.driver = videoDriver ? videoDriver : "";
        adapter.identifier.description = adapter.description;
        for (int m = 0, count = SDL_GetNumDisplayModes(d); m < count; ++m)
        {
            SDL_DisplayMode mode;
            if (SDL_GetDisplayMode(d, m, &mode) != 0)
                continue;
            // The last field is always false here; modes that SDL fails to return are left out.
            adapter.modes.push_back(
                DisplayModeInfo{mode.w, mode.h, BitsOf(mode.format), mode.refresh_rate, false});
        }
        // Every adapter gets a copy of the one device list, since render drivers do not depend on
        // the display.
        adapter.devices = m_devices;
        adapters.push_back(adapter);
    }
    return adapters;
}

int SdlDisplaySystem::GetDesktopBitsPerPixel(int adapter)
{
    SDL_DisplayMode mode;
    // An adapter SDL cannot query gives depth 0.
    if (SDL_GetDesktopDisplayMode(adapter, &mode) != 0)
        return 0;
    return BitsOf(mode.format);
}

void SdlDisplaySystem::GetClientSize(int& width, int& height)
{
    SDL_GetWindowSize(m_window, &width, &height);
}

std::unique_ptr<IRenderDevice> SdlDisplaySystem::CreateDevice(const DeviceRequest& request,
                                                              std::string& error)
{
    // request.device is a position in the listed devices, not an SDL driver index; anything
    // outside the list fails with a message and no device.
    if (request.device < 0 || request.device >= static_cast<int>(m_driverIndices.size()))
    {
        error = "no such drawing device";
        return nullptr;
    }
    const int index = m_driverIndices[static_cast<std::size_t>(request.device)];
    SDL_RendererInfo info;
    SDL_GetRenderDriverInfo(index, &info);
    const bool accelerated = (info.flags & SDL_RENDERER_ACCELERATED) != 0;
    // SDL would show a software renderer's frames through a texture of an
    // accelerated renderer, which under software OpenGL copies each frame
    // twice more and loads OpenGL for a device that draws without it.
    if (!accelerated)
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    const Uint32 flags = accelerated ? SDL_RENDERER_ACCELERATED : SDL_RENDERER_SOFTWARE;
    SDL_Renderer* renderer = SDL_CreateRenderer(m_window, index, flags);
    if (!renderer)
    {
        error = SDL_GetError();
        return nullptr;
    }
    // The new renderer is handed to the device together with the scene size.
    return std::make_unique<SdlRenderDevice>(m_window, renderer, request.sceneWidth, request.sceneHeight);
}

std::unique_ptr<IDisplaySystem> CreateSdlDisplaySystem(SDL_Window* window)
{
    return std::make_unique<SdlDisplaySystem>(window);
}
} // namespace Brantle::Platform
