// The display system on SDL (IDisplaySystem): SDL's displays are the
// adapters, their display modes the modes, SDL's render drivers the drawing
// devices, and a device is an SDL renderer on the window.
//
// - SDL's first accelerated render driver is the preferred hardware device,
//   its other accelerated drivers further hardware devices, "software" the
//   software device. SDL_RENDER_DRIVER, when set, leaves only that driver.
//   Under the dummy video driver only the software device is listed (it has
//   no accelerated one).
// - Depths are counted by bytes per pixel (SDL names 4-byte formats 24 bits).
// - SDL cannot tell video memory or PCI ids: they stay unknown.
#pragma once

#include "Platform/IDisplaySystem.h"

struct SDL_Window;

namespace Brantle::Platform
{
class SdlDisplaySystem final : public IDisplaySystem
{
public:
    // window must outlive the system and every device it makes.
    explicit SdlDisplaySystem(SDL_Window* window);

    std::vector<AdapterInfo> EnumerateAdapters() override;
    int GetDesktopBitsPerPixel(int adapter) override;
    void GetClientSize(int& width, int& height) override;
    std::unique_ptr<IRenderDevice> CreateDevice(const DeviceRequest& request, std::string& error) override;

private:
    SDL_Window* m_window;
    std::vector<DrawingDeviceInfo> m_devices;
    // SDL's render-driver index of each listed device.
    std::vector<int> m_driverIndices;
};

std::unique_ptr<IDisplaySystem> CreateSdlDisplaySystem(SDL_Window* window);
} // namespace Brantle::Platform
