// What a display learns from and asks of the platform: the video adapters
// (SDL's displays) with their display modes and drawing devices (SDL's render
// drivers), the desktop's depth, the window's size, and a drawing device made
// for the window. Tests script a fake of it.
//
// Where the platform cannot tell (video memory, a chip's PCI ids) the answer
// is "unknown": an unset optional or a zero id.
#pragma once

#include "Platform/IRenderDevice.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Brantle::Platform
{
// Pixel-format flags of a texture format (the values of the device
// enumeration's pixel-format definition, so the log reads the same).
namespace PixelFormatFlag
{
constexpr std::uint32_t AlphaPixels = 0x00000001;
constexpr std::uint32_t Alpha = 0x00000002;
constexpr std::uint32_t FourCC = 0x00000004;
constexpr std::uint32_t PaletteIndexed4 = 0x00000008;
constexpr std::uint32_t PaletteIndexedTo8 = 0x00000010;
constexpr std::uint32_t PaletteIndexed8 = 0x00000020;
constexpr std::uint32_t Rgb = 0x00000040;
constexpr std::uint32_t Compressed = 0x00000080;
constexpr std::uint32_t RgbToYuv = 0x00000100;
constexpr std::uint32_t Yuv = 0x00000200;
constexpr std::uint32_t ZBuffer = 0x00000400;
constexpr std::uint32_t PaletteIndexed1 = 0x00000800;
constexpr std::uint32_t PaletteIndexed2 = 0x00001000;
constexpr std::uint32_t ZPixels = 0x00002000;
constexpr std::uint32_t StencilBuffer = 0x00004000;
constexpr std::uint32_t AlphaPremultiplied = 0x00008000;
constexpr std::uint32_t Luminance = 0x00020000;
constexpr std::uint32_t BumpLuminance = 0x00040000;
constexpr std::uint32_t BumpDuDv = 0x00080000;
} // namespace PixelFormatFlag

struct TextureFormatInfo
{
    std::uint32_t flags = 0; // PixelFormatFlag bits
    std::uint32_t fourCC = 0;
    PixelFormat format;
};

struct DisplayModeInfo
{
    int width = 0;
    int height = 0;
    int bitsPerPixel = 0; // counted by bytes: a 4-byte format is 32
    int refreshRate = 0;  // 0: unknown
    bool stereo = false;

    bool IsZero() const { return width == 0 && height == 0 && bitsPerPixel == 0; }
};

// The kinds of drawing device, in the order of preference of the device choice.
enum class DeviceKind
{
    PreferredHardware, // the platform's first choice among accelerated devices
    Hardware,          // any other accelerated device
    Software,          // draws in system memory
    Reference,         // a slow, exact software device of last resort
};

// Render depths a device can draw to (bits of DrawingDeviceInfo::renderDepths).
namespace RenderDepth
{
constexpr unsigned Bits8 = 1;
constexpr unsigned Bits16 = 2;
constexpr unsigned Bits24 = 4;
constexpr unsigned Bits32 = 8;
} // namespace RenderDepth

struct DrawingDeviceInfo
{
    std::string name; // SDL's render driver name
    DeviceKind kind = DeviceKind::Software;
    bool hardwareRasterization = false;
    unsigned renderDepths = 0; // RenderDepth bits
    std::vector<TextureFormatInfo> textureFormats;
};

// What identifies an adapter's chip. Ids of 0 are unknown.
struct AdapterIdentifier
{
    std::string driver;
    std::string description;
    std::uint32_t vendorId = 0;
    std::uint32_t deviceId = 0;
    std::uint32_t subSysId = 0;
    std::uint32_t revision = 0;
};

struct AdapterInfo
{
    std::string description;
    bool primary = false;
    // The adapter could be opened for drawing; an adapter that cannot is skipped.
    bool usable = true;
    // The adapter can draw into a window on the desktop.
    bool canRenderWindowed = true;
    std::optional<std::uint64_t> totalVideoMemory;
    std::optional<std::uint64_t> freeVideoMemory;
    AdapterIdentifier identifier;
    std::vector<DisplayModeInfo> modes;
    std::vector<DrawingDeviceInfo> devices;
};

// A drawing device for the window: on adapter, the adapter's devices[device].
struct DeviceRequest
{
    int adapter = 0;
    int device = 0;
    bool fullscreen = false;
    // The scene's size: a full-screen device scales it to the screen.
    int sceneWidth = 0;
    int sceneHeight = 0;
};

class IDisplaySystem
{
public:
    virtual ~IDisplaySystem() = default;

    virtual std::vector<AdapterInfo> EnumerateAdapters() = 0;
    // Bits per pixel of the adapter's desktop, counted by bytes (0: unknown).
    virtual int GetDesktopBitsPerPixel(int adapter) = 0;
    // The window's client area in pixels.
    virtual void GetClientSize(int& width, int& height) = 0;
    // The device, or null with the platform's reason in error.
    virtual std::unique_ptr<IRenderDevice> CreateDevice(const DeviceRequest& request, std::string& error) = 0;
};
} // namespace Brantle::Platform
