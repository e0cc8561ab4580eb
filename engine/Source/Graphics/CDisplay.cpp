/*
 * Turns a chosen drawing device into a working display for full screen or a window, and decides
 * whether drawing runs accelerated or through the software canvas. SelectDevice fills the device
 * table and picks a device. Initialize and CreateEnvironment create the device and, when
 * accelerated, check video memory, texture formats and texture size. Frame calls (Clear,
 * BeginScene, EndSceneAndPresent) turn a lost device into SurfaceLost and drop every texture;
 * RestoreAllSurfaces then notifies resources once. The requested filter and clip rectangle are
 * kept apart from the applied copies, so ApplyPendingState sends only changes and any reset forces
 * a full resend.
 */
#include "Graphics/CDisplay.h"

#include "Base/EngineError.h"
#include "Base/Log.h"
#include "Graphics/DisplayDevices.h"
#include "Graphics/DisplayResource.h"
#include "Graphics/DisplayResults.h"
#include "Graphics/DisplayTextSurface.h"
#include "Graphics/Image.h"
#include "Graphics/ScreenCanvas2d.h"
#include "Graphics/ScreenCanvasAccelerated.h"
#include "Graphics/TextureContainer.h"

#include <algorithm>
#include <bit>
#include <string>

namespace Brantle::Graphics
{
namespace
{
using Platform::PixelFormatFlag::AlphaPixels;
using Platform::PixelFormatFlag::FourCC;
using Platform::PixelFormatFlag::PaletteIndexed2;
using Platform::PixelFormatFlag::PaletteIndexed8;
using Platform::PixelFormatFlag::Rgb;

// Compared with <=, so a device reporting exactly 8 MB of total video memory is still refused for
// accelerated drawing.
constexpr std::uint64_t MinimumVideoMemory = 8u * 1024u * 1024u;
// Both the width and the height of the size GetTextureSize returns for a 1024 x 1024 request must
// reach this, after rounding and device limits.
constexpr int MinimumTextureSize = 1024;
// A device that reports no largest texture is taken to manage this much.
constexpr int DefaultMaxTextureSize = 256;
// Fewer bits per pixel than this is a paletted desktop.
constexpr int MinimumDesktopBits = 15;

struct FlagName
{
    std::uint32_t flag;
    const char* name;
};

// Each name ends in ", " so that FlagList can concatenate matches with no separator logic; a set
// bit missing from this table simply adds nothing.
constexpr FlagName FlagNames[] = {
    {0x00000001, "DDPF_ALPHAPIXELS, "},
    {0x00000002, "DDPF_ALPHA, "},
    {0x00000004, "DDPF_FOURCC, "},
    {0x00000008, "DDPF_PALETTEINDEXED4, "},
    {0x00000010, "DDPF_PALETTEINDEXEDTO8, "},
    {0x00000020, "DDPF_PALETTEINDEXED8, "},
    {0x00000040, "DDPF_RGB, "},
    {0x00000080, "DDPF_COMPRESSED, "},
    {0x00000100, "DDPF_RGBTOYUV, "},
    {0x00000200, "DDPF_YUV, "},
    {0x00000400, "DDPF_ZBUFFER, "},
    {0x00000800, "DDPF_PALETTEINDEXED1, "},
    {0x00001000, "DDPF_PALETTEINDEXED2, "},
    {0x00002000, "DDPF_ZPIXELS, "},
    {0x00004000, "DDPF_STENCILBUFFER, "},
    {0x00008000, "DDPF_ALPHAPREMULT, "},
    {0x00020000, "DDPF_LUMINANCE, "},
    {0x00040000, "DDPF_BUMPLUMINANCE, "},
    {0x00080000, "DDPF_BUMPDUDV, "},
};

// Walks the table in order, so names come out in ascending flag order whatever order the bits were
// set in; no flags gives an empty string.
std::string FlagList(std::uint32_t flags)
{
    std::string list;
    for (const FlagName& entry : FlagNames)
        if (flags & entry.flag)
            list += entry.name;
    return list;
}

// Concatenates the set-bit counts of the alpha, red, green and blue masks, skipping zero masks.
// For example, masks 0x00FF0000, 0x0000FF00 and 0x000000FF with no alpha give "888".
std::string MaskWidths(const Platform::PixelFormat& format)
{
    std::string widths;
    for (std::uint32_t mask : {format.alphaMask, format.redMask, format.greenMask, format.blueMask})
        if (const int count = std::popcount(mask))
            widths += std::to_string(count);
    return widths;
}

// Logs one texture format on a line left open; ChooseTextureFormats appends the verdict after it.
void LogTextureFormat(const Platform::TextureFormatInfo& info)
{
    const std::string flags = FlagList(info.flags);
    if (info.flags & FourCC)
    {
        // Five bytes so the four-character code is always null-terminated; bytes are taken lowest
        // first, and zero bytes print as spaces so the code keeps its width.
        char code[5] = {};
        for (int i = 0; i < 4; ++i)
        {
            const char c = static_cast<char>((info.fourCC >> (8 * i)) & 0xFF);
            code[i] = c ? c : ' ';
        }
        BRANTLE_LOG("\t%s - %s- ", code, flags.c_str());
    }
    else if ((info.flags & Rgb) && info.format.bitsPerPixel > 8)
        BRANTLE_LOG("\t%d bit %s - %s- ", info.format.bitsPerPixel, MaskWidths(info.format).c_str(),
                    flags.c_str());
    else
        BRANTLE_LOG("\t%d bit - %s- ", info.format.bitsPerPixel, flags.c_str());
}

// Textures are uploaded as the images' own 0xAARRGGBB values, so only that
// layout is usable (with or without alpha).
bool IsImageLayout(const Platform::TextureFormatInfo& info)
{
    const Platform::PixelFormat& f = info.format;
    return (info.flags & Rgb) && f.bitsPerPixel == 32 && f.redMask == 0x00FF0000u &&
           f.greenMask == 0x0000FF00u && f.blueMask == 0x000000FFu &&
           (f.alphaMask == 0 || f.alphaMask == 0xFF000000u);
}

unsigned RenderDepthBit(int bitsPerPixel)
{
    switch (bitsPerPixel)
    {
    case 32:
        return Platform::RenderDepth::Bits32;
    case 24:
        return Platform::RenderDepth::Bits24;
    case 16:
        return Platform::RenderDepth::Bits16;
    case 8:
        return Platform::RenderDepth::Bits8;
    default:
        // Any depth not listed here falls to this value, which is all ones.
        return ~0u; // not tested
    }
}

// Smallest power of two not below value: 0 and 1 give 1, and 5 gives 8. It stops at 1 << 30 so the
// shift never overflows an int, and larger values get 1 << 30.
int NextPowerOfTwo(int value)
{
    int result = 1;
    while (result < value && result < (1 << 30))
        result <<= 1;
    return result;
}

// The names of the results the display reports, for error messages.
std::string NameDisplayResult(std::uint32_t result)
{
    // Cast to signed because the named results are negative codes while com_error carries them
    // unsigned; an unlisted code yields an empty name.
    switch (static_cast<std::int32_t>(result))
    {
    case DisplayResult::SurfaceLost:
        return "DDERR_SURFACELOST: the device lost its surfaces";
    case DDERR_WRONGMODE:
        return "DDERR_WRONGMODE: the display mode changed";
    case DisplayResult::TooFewColours:
        return "DDERR_NOPALETTEATTACHED: the desktop has 256 colours or fewer";
    case DisplayResult::OutOfVideoMemory:
        return "DDERR_OUTOFVIDEOMEMORY: not enough video memory";
    case DisplayResult::Fail:
        return "E_FAIL: the device refused";
    case DisplayResult::InvalidArgument:
        return "E_INVALIDARG: invalid argument";
    case DisplayResult::Pointer:
        return "E_POINTER: no device";
    case DisplayResult::NotImplemented:
        return "E_NOTIMPL: not implemented";
    case DeviceResultNoDevices:
        return "no drawing device was found";
    case DeviceResultNoneAccepted:
        return "no drawing device can draw to a display mode of 16 bits or more";
    case DeviceResultNoChoice:
        return "no drawing device can be chosen";
    default:
        return "";
    }
}

bool IsHardwareDevice(const DisplayDeviceRecord& device)
{
    return device.caps.kind == Platform::DeviceKind::PreferredHardware ||
           device.caps.kind == Platform::DeviceKind::Hardware;
}
} // namespace

// Registering the namer here makes every com_error raised afterwards, including those from
// SelectDevice and CreateEnvironment, carry a readable result name.
CDisplay::CDisplay(std::unique_ptr<Platform::IDisplaySystem> system, bool no3D)
    : m_system(std::move(system)), m_no3D(no3D)
{
    com_error::SetResultNamer(&NameDisplayResult);
}

CDisplay::~CDisplay()
{
    DestroyObjects();
}

// Checks adapter 0's desktop depth before anything else, because a paletted desktop would
// otherwise surface as a less helpful device or mode failure.
DisplayDeviceRecord* CDisplay::SelectDevice()
{
    // A paletted desktop lists no usable modes either: say what is wrong first.
    if (m_system->GetDesktopBitsPerPixel(0) < MinimumDesktopBits)
        throw com_error(__FILE__, __LINE__, static_cast<std::uint32_t>(DisplayResult::TooFewColours),
                        "Screen is in 256 color or less mode.");
    int count = 0;
    // Only asks for the table's size; enumeration runs only when the table is empty, so later
    // display rebuilds reuse the devices found the first time.
    GetDeviceList(nullptr, &count);
    if (count == 0)
    {
        const std::int32_t result = EnumerateDisplayDevices(*m_system);
        if (result < 0)
            throw com_error(__FILE__, __LINE__, static_cast<std::uint32_t>(result),
                            "Direct3D device enumeration failed.");
    }
    DisplayDeviceRecord* device = nullptr;
    const std::int32_t result = ChooseDevice(&device, m_no3D);
    if (result < 0)
        throw com_error(__FILE__, __LINE__, static_cast<std::uint32_t>(result),
                        "Direct3D device could not be found.");
    return device;
}

void CDisplay::InitFullscreen(int width, int height, int bitsPerPixel)
{
    // Releases any earlier device and textures first, so a failure below never leaves an old
    // device next to a new set-up.
    DestroyObjects();
    DisplayDeviceRecord* device = SelectDevice();
    // The chosen device must list the requested depth before its modes are searched.
    if (!(device->caps.renderDepths & RenderDepthBit(bitsPerPixel)))
        throw engine_error(__FILE__, __LINE__, "Unexpected bit depth in full screen.");

    const Platform::DisplayModeInfo* accepted = nullptr;
    // Takes the first mode in the device's listed order that is at least the scene's size at
    // exactly the requested depth. For an 800 x 600 x 32 request, 1024 x 768 x 32 is accepted if
    // it is listed before 1280 x 1024 x 32, while 800 x 600 x 16 is never accepted.
    for (const Platform::DisplayModeInfo& mode : device->modes)
    {
        BRANTLE_LOG("Exploring mode %dx%dx%d\n", mode.width, mode.height, mode.bitsPerPixel);
        if (mode.width >= width && mode.height >= height && mode.bitsPerPixel == bitsPerPixel)
        {
            accepted = &mode;
            break;
        }
    }
    if (!accepted)
        throw engine_error(__FILE__, __LINE__, "Could not find a compatible full screen display mode.");
    BRANTLE_LOG("Accepting mode %dx%dx%d\n", accepted->width, accepted->height, accepted->bitsPerPixel);

    // The scene keeps its own size; the device scales it onto the screen.
    Platform::DisplayModeInfo scene = *accepted;
    // Only the size is replaced; the accepted mode's depth and other fields stay, so the device
    // gets the scene size with the real mode's format.
    scene.width = width;
    scene.height = height;
    Initialize(device, &scene, InitFullscreenFlag);
    // State is pushed only when accelerated; the software path has no device filter or clip state
    // to send.
    if (m_usesDirect3D)
        ApplyPendingState();
    UpdateScreenRect();
}

void CDisplay::InitWindowed(int width, int height)
{
    DestroyObjects();
    DisplayDeviceRecord* device = SelectDevice();
    // The scene keeps its own size here too: a window the desktop made larger
    // or smaller shows it scaled, never cropped.
    Platform::DisplayModeInfo scene;
    // Every other field of scene keeps its default; only the size reaches CreateEnvironment.
    scene.width = width;
    scene.height = height;
    Initialize(device, &scene, 0);
    if (m_usesDirect3D)
        ApplyPendingState();
}

void CDisplay::Initialize(DisplayDeviceRecord* device, const Platform::DisplayModeInfo* mode, int flags)
{
    const bool fullscreen = (flags & InitFullscreenFlag) != 0;
    if (!device || (fullscreen && !mode))
        throw engine_error(__FILE__, __LINE__, "Invalid arguments passed to CDisplay::Initialize");
    // Must be set before CreateEnvironment, which copies it into the device request.
    m_fullscreen = fullscreen;
    try
    {
        CreateEnvironment(device, mode);
    }
    catch (...)
    {
        // Any failure, including ones from the platform layer, releases the partly built device
        // and textures before being rethrown unchanged.
        DestroyObjects();
        throw;
    }
}

// The choice of accelerated drawing is made first, because the error text for a failed device
// creation depends on it.
void CDisplay::CreateEnvironment(DisplayDeviceRecord* device, const Platform::DisplayModeInfo* mode)
{
    // A software device never draws accelerated: the software canvas does better.
    m_usesDirect3D = !m_no3D && IsHardwareDevice(*device);

    // Checks the depth of the device's own adapter; SelectDevice only checked adapter 0.
    if (m_system->GetDesktopBitsPerPixel(device->adapter) < MinimumDesktopBits)
        throw com_error(__FILE__, __LINE__, static_cast<std::uint32_t>(DisplayResult::TooFewColours),
                        "Screen is in 256 color or less mode.");

    Platform::DeviceRequest request;
    request.adapter = device->adapter;
    request.device = device->device;
    request.fullscreen = m_fullscreen;
    if (mode)
    {
        request.sceneWidth = mode->width;
        request.sceneHeight = mode->height;
    }
    else
        m_system->GetClientSize(request.sceneWidth, request.sceneHeight);
    std::string reason;
    m_device = m_system->CreateDevice(request, reason);
    if (!m_device)
    {
        BRANTLE_LOG("Display: %s could not be made: %s\n", device->caps.name.c_str(), reason.c_str());
        throw com_error(__FILE__, __LINE__, static_cast<std::uint32_t>(DisplayResult::Fail),
                        m_usesDirect3D ? "Could not create the Direct3D device"
                                       : "Could not create DirectDraw");
    }
    m_width = m_device->GetWidth();
    m_height = m_device->GetHeight();
    m_screenRect = Rect<int>(0, 0, m_width, m_height);
    // Sets the applied state to values that differ from any request, so the first
    // ApplyPendingState sends both the filter and the clip rectangle.
    m_appliedFilter = -1;
    m_appliedClipRect = Rect<int>(0, 0, 0, 0);
    m_deviceLost = false;
    // A software device stops here: memory, texture format and texture size do not matter to it.
    if (!m_usesDirect3D)
        return;

    // An unknown total counts as enough; only a known total at or below the minimum throws.
    if (device->totalVideoMemory)
    {
        BRANTLE_LOG("Driver Video Memory: %llu Total, %llu Free\n",
                    static_cast<unsigned long long>(*device->totalVideoMemory),
                    static_cast<unsigned long long>(device->freeVideoMemory.value_or(0)));
        if (*device->totalVideoMemory <= MinimumVideoMemory)
            throw engine_error(__FILE__, __LINE__, "Not enough free texture memory to run in 3D.");
    }
    else
        BRANTLE_LOG("Driver Video Memory: unknown, enough\n");

    ChooseTextureFormats(*device);
    // Only the alpha format is required; a device with just the plain format still cannot run
    // accelerated.
    if (!m_alphaTextureFormat)
        throw engine_error(__FILE__, __LINE__, "Could not find acceptable texture format.");

    int textureWidth = 0;
    int textureHeight = 0;
    // A device that reports no largest texture is clamped to DefaultMaxTextureSize, 256, so it
    // always fails here. Likewise a 512-wide limit yields 512 x 1024 and fails.
    GetTextureSize(MinimumTextureSize, MinimumTextureSize, textureWidth, textureHeight);
    if (textureWidth < MinimumTextureSize || textureHeight < MinimumTextureSize)
        throw engine_error(__FILE__, __LINE__, "3D Mode requires a minimum texture size of 1024x1024");
}

// Both results are cleared first, so formats from an earlier device never survive. A later
// qualifying format of the same kind replaces an earlier one, so the last one listed wins.
void CDisplay::ChooseTextureFormats(const DisplayDeviceRecord& device)
{
    BRANTLE_LOG("Texture Formats:\n");
    m_plainTextureFormat.reset();
    m_alphaTextureFormat.reset();
    for (const Platform::TextureFormatInfo& info : device.caps.textureFormats)
    {
        LogTextureFormat(info);
        if (IsImageLayout(info))
        {
            BRANTLE_LOG("Good Format\n");
            if (info.flags & AlphaPixels)
                m_alphaTextureFormat = info;
            else
                m_plainTextureFormat = info;
        }
        else if (info.flags & PaletteIndexed8)
            BRANTLE_LOG("indexed 8\n");
        else if (info.flags & PaletteIndexed2)
            BRANTLE_LOG("indexed 2\n");
        else
            BRANTLE_LOG("Skipped\n");
    }
}

ICanvas* CDisplay::CreateScreenCanvas(int width, int height)
{
    // Null before a set-up or after DestroyObjects; otherwise the caller owns the new canvas.
    if (!m_device)
        return nullptr;
    if (m_usesDirect3D)
        return new cScreenCanvasAccelerated(this);
    return new cScreenCanvas2d(this, width, height);
}

void CDisplay::GetTextureSize(int width, int height, int& textureWidth, int& textureHeight) const
{
    if (!m_device)
        throw com_error(__FILE__, __LINE__, static_cast<std::uint32_t>(DisplayResult::Pointer),
                        "Unable to determine required texture size for an image.");
    const Platform::RenderDeviceCaps caps = m_device->GetCaps();
    // Negative sizes count as 0, which power-of-two rounding then turns into 1.
    int w = std::max(width, 0);
    int h = std::max(height, 0);
    // Steps run in order: rounding, then the device limit, then squaring. For 300 x 200 with
    // power-of-two textures and a 2048 limit: 512 x 256, unchanged by the limit, then 512 x 512
    // when squares are required.
    if (caps.powerOfTwoTextures)
    {
        w = NextPowerOfTwo(w);
        h = NextPowerOfTwo(h);
    }
    w = std::min(w, caps.maxTextureWidth > 0 ? caps.maxTextureWidth : DefaultMaxTextureSize);
    h = std::min(h, caps.maxTextureHeight > 0 ? caps.maxTextureHeight : DefaultMaxTextureSize);
    if (caps.squareTextures)
        w = h = std::max(w, h);
    textureWidth = w;
    textureHeight = h;
}

void CDisplay::ResetDeviceState()
{
    if (m_usesDirect3D)
    {
        // Textures are only dropped here; TextureContainer brings them back lazily the next time
        // they are drawn.
        TextureContainer::InvalidateAll();
        // Everything is sent to the device again.
        m_appliedFilter = -1;
        m_appliedClipRect = Rect<int>(0, 0, 0, 0);
        // Resets the device clip to none directly, so it matches the sentinel applied rectangle
        // before ApplyPendingState resends the requested one.
        if (m_device)
            m_device->SetClipRect(nullptr);
        ApplyPendingState();
    }
    // Runs for software displays too, which is their only step here.
    DisplayResource::NotifyDeviceRestored();
}

void CDisplay::HandleDeviceLost()
{
    BRANTLE_LOG("Display: the device was lost; textures are made again\n");
    TextureContainer::InvalidateAll();
    DisplayResource::NotifyDeviceLost();
    m_appliedFilter = -1;
    m_appliedClipRect = Rect<int>(0, 0, 0, 0);
    // Remembered so that RestoreAllSurfaces tells resources about the restoration once per loss.
    m_deviceLost = true;
}

std::int32_t CDisplay::RestoreAllSurfaces()
{
    if (!m_device)
        return DisplayResult::Pointer;
    // Repeated calls without a new loss just return Ok without notifying again.
    if (m_deviceLost)
    {
        m_deviceLost = false;
        DisplayResource::NotifyDeviceRestored();
    }
    return DisplayResult::Ok;
}

void CDisplay::UpdateScreenRect()
{
    if (!m_device)
        return;
    // The device refits itself to its output before sizes are read, so a resized window or mode
    // change is reflected. A window takes its client size, and full screen takes the device size.
    m_device->FitToOutput();
    if (m_fullscreen)
        m_screenRect = Rect<int>(0, 0, m_device->GetWidth(), m_device->GetHeight());
    else
    {
        int width = 0;
        int height = 0;
        m_system->GetClientSize(width, height);
        m_screenRect = Rect<int>(0, 0, width, height);
    }
}

void CDisplay::Clear()
{
    // In 2D too: the software frame covers only the scene, and the bars
    // beside a scaled scene would otherwise show what an earlier frame left.
    if (m_device)
        m_device->Clear();
}

std::int32_t CDisplay::BeginScene()
{
    if (!m_device)
        return DisplayResult::Pointer;
    // Checks the device's loss report before drawing starts, so nothing is drawn into a frame that
    // cannot be shown.
    if (m_device->TakeDeviceLost())
    {
        HandleDeviceLost();
        return DisplayResult::SurfaceLost;
    }
    return DisplayResult::Ok;
}

std::int32_t CDisplay::EndSceneAndPresent()
{
    if (!m_device)
        return DisplayResult::Pointer;
    const int result = m_device->Present();
    // A loss found after presenting outranks the present result: the caller gets SurfaceLost, not
    // Fail.
    if (m_device->TakeDeviceLost())
    {
        HandleDeviceLost();
        return DisplayResult::SurfaceLost;
    }
    return result < 0 ? DisplayResult::Fail : DisplayResult::Ok;
}

void CDisplay::ApplyPendingState()
{
    if (!m_device)
        return;
    // Textures are always filtered linearly; the filter is kept as state only.
    if (m_requestedFilter != m_appliedFilter)
        m_appliedFilter = m_requestedFilter;
    if (m_requestedClipRect != m_appliedClipRect)
    {
        // Only the edges that lie inside the back buffer clip.
        const std::int64_t width = m_device->GetWidth();
        const std::int64_t height = m_device->GetHeight();
        const Rect<int>& r = m_requestedClipRect;
        const std::int64_t left = std::max<std::int64_t>(r.x, 0);
        const std::int64_t top = std::max<std::int64_t>(r.y, 0);
        const std::int64_t right = std::min<std::int64_t>(std::int64_t(r.x) + r.width, width);
        const std::int64_t bottom = std::min<std::int64_t>(std::int64_t(r.y) + r.height, height);
        if (left == 0 && top == 0 && right == width && bottom == height)
            m_device->SetClipRect(nullptr);
        else
        {
            // Edges are clamped to the buffer, and a request wholly outside it becomes a zero-size
            // clip rather than a negative one. For example, (700, 500, 200, 200) on 800 x 600
            // becomes (700, 500, 100, 100).
            const Rect<int> clip(static_cast<int>(left), static_cast<int>(top),
                                 static_cast<int>(std::max<std::int64_t>(right - left, 0)),
                                 static_cast<int>(std::max<std::int64_t>(bottom - top, 0)));
            m_device->SetClipRect(&clip);
        }
        // The unclamped request is stored, so comparisons stay with what callers asked for and not
        // with the clamped rectangle.
        m_appliedClipRect = m_requestedClipRect;
    }
}

std::int32_t CDisplay::CreateSurface(std::unique_ptr<Platform::IRenderTexture>& out, int width, int height)
{
    // out is emptied first, so every failure path leaves it null.
    out.reset();
    if (!m_device)
        return DisplayResult::Pointer;
    out = m_device->CreateScreenTexture(width, height);
    return out ? DisplayResult::Ok : DisplayResult::Fail;
}

std::int32_t CDisplay::BlitTextureToBackBuffer(int x, int y, Platform::IRenderTexture* surface)
{
    if (!surface)
        return DisplayResult::InvalidArgument;
    if (!m_device)
        return DisplayResult::Pointer;
    return m_device->CopyTexture(surface, x, y) < 0 ? DisplayResult::Fail : DisplayResult::Ok;
}

std::int32_t CDisplay::CreateSurfaceFromText(std::unique_ptr<IDisplaySurface>& out, const wchar_t* text,
                                             std::uint32_t background, std::uint32_t foreground)
{
    out.reset();
    // Missing device and missing text both report InvalidArgument here, not Pointer.
    if (!m_device || !text)
        return DisplayResult::InvalidArgument;
    // Width is measured from the text, and height is the font's fixed glyph height.
    auto surface = std::make_unique<DisplayTextSurface>(this, DisplayTextSurface::MeasureWidth(text),
                                                        DisplayTextSurface::GlyphHeight);
    const std::int32_t result = surface->DrawText(text, 0, 0, background, foreground);
    // On a drawing failure the surface is discarded and out stays null.
    if (result < 0)
        return result;
    out = std::move(surface);
    return DisplayResult::Ok;
}

std::int32_t CDisplay::BlitToBackBuffer(int x, int y, IDisplaySurface* surface)
{
    // Only text surfaces made by a display of this class can be drawn; any other surface, or null,
    // gives InvalidArgument.
    auto* text = dynamic_cast<DisplayTextSurface*>(surface);
    if (!text)
        return DisplayResult::InvalidArgument;
    return BlitTextureToBackBuffer(x, y, text->GetTexture());
}

std::int32_t CDisplay::DestroyObjects()
{
    // Textures go before the device that made them.
    TextureContainer::InvalidateAll();
    DisplayResource::NotifyDeviceLost();
    m_device.reset();
    m_usesDirect3D = false;
    m_plainTextureFormat.reset();
    m_alphaTextureFormat.reset();
    // m_fullscreen and m_screenRect are left as they were; the next set-up overwrites them.
    m_width = 0;
    m_height = 0;
    return DisplayResult::Ok;
}

bool CDisplay::ReadBackBuffer(std::vector<std::uint32_t>& pixels, int& width, int& height)
{
    if (!m_device)
        return false;
    width = m_device->GetWidth();
    height = m_device->GetHeight();
    // size_t multiplication keeps large buffers from overflowing int; the buffer is zero-filled
    // before the device fills it.
    pixels.assign(static_cast<std::size_t>(width) * height, 0);
    return m_device->ReadPixels(pixels.data());
}

std::unique_ptr<TextureContainerBase> CDisplay::MakeTexture(Image& image)
{
    if (!m_device)
        return nullptr;
    auto container = std::make_unique<TextureContainer>(image.GetName(), 4);
    container->SetPixels(image.GetWidth(), image.GetHeight(), image.HasAlpha(), image.GetPixels());
    // Restore uploads the pixels onto this display's device; without a resulting surface the
    // caller gets null instead of an empty container.
    container->Restore(this);
    if (!container->HasSurface())
        return nullptr;
    return container;
}
} // namespace Brantle::Graphics
