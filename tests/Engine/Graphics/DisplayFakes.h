// Test doubles for the display: a scripted display system (adapters, desktop
// depth, client size, device creation) and a recording device that keeps
// every texture's pixels and every drawing call.
#pragma once

#include "Graphics/CDisplay.h"
#include "Graphics/DisplayDevices.h"
#include "Platform/IDisplaySystem.h"
#include "Platform/IRenderDevice.h"

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace Brantle::Graphics::Testing
{
// A texture kept in a byte buffer filled with 0xCD. Its pitch is wider than a row and it has an
// extra guard row, so writes that ignore the pitch or run past the last row leave marks that
// Untouched finds. Lock counts every call and fails when refuseLock is set.
class RecordingTexture : public Platform::IRenderTexture
{
public:
    RecordingTexture(int width, int height, bool alpha, int bits = 32)
        : width(width), height(height), alpha(alpha)
    {
        format.bitsPerPixel = bits;
        if (bits == 32)
        {
            // Masks are set only at 32 bits. The 16-bit screen texture gets its masks from the
            // device that makes it.
            format.redMask = 0x00FF0000;
            format.greenMask = 0x0000FF00;
            format.blueMask = 0x000000FF;
            format.alphaMask = alpha ? 0xFF000000 : 0;
        }
        // For example, width 10 at 32 bits gives 40 bytes of pixels plus 16 gap bytes, a pitch of
        // 56.
        pitch = width * (bits / 8) + 16; // a gap at the end of each row, as devices have
        // One guard row below the texture: uploads must never write there.
        bytes.assign(static_cast<std::size_t>(pitch) * (height + 1), 0xCD);
    }

    int GetWidth() const override { return width; }
    int GetHeight() const override { return height; }
    const Platform::PixelFormat& GetFormat() const override { return format; }
    // The count rises even when the lock is refused; a refused lock returns null and leaves
    // outPitch unset.
    void* Lock(int& outPitch) override
    {
        ++locks;
        if (refuseLock)
            return nullptr;
        outPitch = pitch;
        return bytes.data();
    }
    int Unlock() override { return 0; }

    // Reads 4 bytes at y * pitch + x * 4, so it assumes 32-bit pixels. y equal to height reads the
    // guard row.
    std::uint32_t Pixel(int x, int y) const
    {
        std::uint32_t value;
        std::memcpy(&value, &bytes[static_cast<std::size_t>(y) * pitch + static_cast<std::size_t>(x) * 4], 4);
        return value;
    }
    // 0xCDCDCDCD is the fill value, so a pixel reads as untouched until something writes another
    // value there.
    bool Untouched(int x, int y) const { return Pixel(x, y) == 0xCDCDCDCDu; }

    int width;
    int height;
    bool alpha;
    int pitch;
    int locks = 0;
    bool refuseLock = false;
    Platform::PixelFormat format;
    std::vector<unsigned char> bytes;
};

// One recorded device call. Only the fields that suit its operation are filled, and clipped and
// clip copy the device's clip state at the time of the call.
struct DeviceCall
{
    std::string operation; // "Geometry", "Lines", "Points", "Copy", "Clear", "Present"
    Platform::IRenderTexture* texture = nullptr;
    std::vector<Platform::RenderVertex> vertices;
    std::vector<int> indices;
    std::vector<Vector2<float>> points;
    std::uint32_t argb = 0;
    bool clipped = false;
    Rect<int> clip;
};

// Records each clear, draw, copy and present in order in calls. Its public fields let a test
// refuse textures, report a lost device or set the result of draw calls.
class RecordingDevice : public Platform::IRenderDevice
{
public:
    Platform::RenderDeviceCaps caps{2048, 2048, false, false};
    int width = 800;
    int height = 600;
    int screenBits = 32;
    bool refuseTextures = false;
    bool lost = false;
    int drawResult = 0;
    std::vector<DeviceCall> calls;
    // These pointers do not own anything: the returned unique_ptr owns each texture, so an entry
    // can be read only while its owner keeps it.
    std::vector<RecordingTexture*> textures; // every texture made, live or not
    bool clipped = false;
    Rect<int> clip;

    Platform::RenderDeviceCaps GetCaps() const override { return caps; }
    int GetWidth() const override { return width; }
    int GetHeight() const override { return height; }
    std::unique_ptr<Platform::IRenderTexture> CreateTexture(int w, int h, bool alpha) override
    {
        if (refuseTextures)
            return nullptr;
        auto texture = std::make_unique<RecordingTexture>(w, h, alpha);
        textures.push_back(texture.get());
        return texture;
    }
    // At 16 bits it takes screenRed, screenGreen and screenBlue; at 32 bits the texture sets ARGB
    // masks itself.
    std::unique_ptr<Platform::IRenderTexture> CreateScreenTexture(int w, int h) override
    {
        if (refuseTextures)
            return nullptr;
        auto texture = std::make_unique<RecordingTexture>(w, h, false, screenBits);
        if (screenBits == 16)
        {
            texture->format.redMask = screenRed;
            texture->format.greenMask = screenGreen;
            texture->format.blueMask = screenBlue;
        }
        textures.push_back(texture.get());
        return texture;
    }
    std::uint32_t screenRed = 0xF800, screenGreen = 0x07E0, screenBlue = 0x001F;

    // Null turns clipping off but leaves the last rectangle in clip.
    int SetClipRect(const Rect<int>* rect) override
    {
        clipped = rect != nullptr;
        if (rect)
            clip = *rect;
        return 0;
    }
    int Clear() override { return Record("Clear"); }
    // The vertices and indices are copied, so the caller may reuse its buffers. drawResult lets a
    // test make drawing fail.
    int DrawGeometry(Platform::IRenderTexture* texture, const Platform::RenderVertex* v, int count,
                     const int* indices, int indexCount) override
    {
        DeviceCall& call = Add("Geometry");
        call.texture = texture;
        call.vertices.assign(v, v + count);
        call.indices.assign(indices, indices + indexCount);
        return drawResult;
    }
    int DrawLineStrip(const Vector2<float>* p, int count, std::uint32_t argb) override
    {
        DeviceCall& call = Add("Lines");
        call.points.assign(p, p + count);
        call.argb = argb;
        return drawResult;
    }
    int DrawPoints(const Vector2<float>* p, int count, std::uint32_t argb) override
    {
        DeviceCall& call = Add("Points");
        call.points.assign(p, p + count);
        call.argb = argb;
        return drawResult;
    }
    int CopyTexture(Platform::IRenderTexture* texture, int, int) override
    {
        Add("Copy").texture = texture;
        return 0;
    }
    int Present() override { return Record("Present"); }
    // Reports a loss once and then clears it, so setting lost gives a single report.
    bool TakeDeviceLost() override
    {
        const bool was = lost;
        lost = false;
        return was;
    }
    // Always fails.
    bool ReadPixels(std::uint32_t*) override { return false; }

    // Returns pointers into calls, which stay valid only until calls grows.
    std::vector<const DeviceCall*> Calls(const std::string& operation) const
    {
        std::vector<const DeviceCall*> found;
        for (const DeviceCall& call : calls)
            if (call.operation == operation)
                found.push_back(&call);
        return found;
    }

private:
    // Copies the current clip state into the new call. The returned reference is to the vector's
    // last element, so it must be filled before the next Add.
    DeviceCall& Add(const std::string& operation)
    {
        calls.push_back(DeviceCall{});
        calls.back().operation = operation;
        calls.back().clipped = clipped;
        calls.back().clip = clip;
        return calls.back();
    }
    int Record(const std::string& operation)
    {
        Add(operation);
        return 0;
    }
};

inline Platform::TextureFormatInfo Argb32(bool alpha)
{
    Platform::TextureFormatInfo info;
    // AlphaPixels is set, and the alpha mask filled, only when alpha is asked for.
    info.flags = Platform::PixelFormatFlag::Rgb | (alpha ? Platform::PixelFormatFlag::AlphaPixels : 0);
    info.format = Platform::PixelFormat{32, alpha ? 0xFF000000u : 0u, 0x00FF0000u, 0x0000FF00u, 0x000000FFu};
    return info;
}

// Hardware rasterisation is on only for the two hardware kinds. 16-, 24- and 32-bit render depths
// are accepted; tests narrow renderDepths to make a device fail the depth check.
inline Platform::DrawingDeviceInfo MakeDevice(const std::string& name, Platform::DeviceKind kind)
{
    Platform::DrawingDeviceInfo device;
    device.name = name;
    device.kind = kind;
    device.hardwareRasterization =
        kind == Platform::DeviceKind::PreferredHardware || kind == Platform::DeviceKind::Hardware;
    device.renderDepths =
        Platform::RenderDepth::Bits16 | Platform::RenderDepth::Bits24 | Platform::RenderDepth::Bits32;
    device.textureFormats = {Argb32(false), Argb32(true)};
    return device;
}

inline Platform::AdapterInfo MakeAdapter(std::vector<Platform::DrawingDeviceInfo> devices,
                                         bool primary = true)
{
    Platform::AdapterInfo adapter;
    // The description shows in log lines such as "device 20 on Primary ignored".
    adapter.description = primary ? "Primary" : "Secondary";
    adapter.primary = primary;
    // The defaults include 640 x 480 x 32, the mode a table entry needs for a fullscreen mode.
    adapter.modes = {{1024, 768, 32, 60, false}, {640, 480, 32, 60, false}, {800, 600, 16, 60, false}};
    adapter.devices = std::move(devices);
    return adapter;
}

// The scripted platform. The next device made is `device` (handed over once;
// later ones are fresh recording devices).
class FakeDisplaySystem : public Platform::IDisplaySystem
{
public:
    std::vector<Platform::AdapterInfo> adapters;
    int desktopBits = 32;
    int clientWidth = 800;
    int clientHeight = 600;
    bool refuseDevices = false;
    // Handed over by the first CreateDevice and null after that; lastDevice points at the latest
    // device made.
    std::unique_ptr<RecordingDevice> device = std::make_unique<RecordingDevice>();
    RecordingDevice* lastDevice = nullptr;
    Platform::DeviceRequest lastRequest;

    std::vector<Platform::AdapterInfo> EnumerateAdapters() override { return adapters; }
    int GetDesktopBitsPerPixel(int) override { return desktopBits; }
    void GetClientSize(int& w, int& h) override
    {
        w = clientWidth;
        h = clientHeight;
    }
    std::unique_ptr<Platform::IRenderDevice> CreateDevice(const Platform::DeviceRequest& request,
                                                          std::string& error) override
    {
        // The request is stored before any refusal, so a test can inspect it even when creation
        // fails.
        lastRequest = request;
        if (refuseDevices)
        {
            error = "refused by the test";
            return nullptr;
        }
        std::unique_ptr<RecordingDevice> made =
            device ? std::move(device) : std::make_unique<RecordingDevice>();
        // The device's size comes from the requested scene size.
        made->width = request.sceneWidth;
        made->height = request.sceneHeight;
        lastDevice = made.get();
        return made;
    }
};

// A display on a fake system with one primary adapter holding the given devices;
// the device table is emptied first and when the fixture ends.
struct DisplayFixture
{
    // By default, one preferred hardware device and one software device.
    explicit DisplayFixture(std::vector<Platform::DrawingDeviceInfo> devices =
                                {MakeDevice("hardware", Platform::DeviceKind::PreferredHardware),
                                 MakeDevice("software", Platform::DeviceKind::Software)},
                            bool no3D = false)
    {
        FreeDeviceList();
        auto fake = std::make_unique<FakeDisplaySystem>();
        fake->adapters = {MakeAdapter(std::move(devices))};
        // The raw pointers are taken before the fake moves into the display, which then owns it;
        // they are valid while display lives.
        system = fake.get();
        recording = fake->device.get();
        display = std::make_unique<CDisplay>(std::move(fake), no3D);
    }
    ~DisplayFixture()
    {
        // The display goes first, and only then is the table emptied for the next test.
        display.reset();
        FreeDeviceList();
    }

    FakeDisplaySystem* system;
    RecordingDevice* recording; // the first device the display makes
    std::unique_ptr<CDisplay> display;
};
} // namespace Brantle::Graphics::Testing
