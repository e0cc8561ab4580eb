// The headless window's display: every operation succeeds and nothing is
// drawn (no screen canvas, no text surface). Software only, never "3D".
#pragma once

#include "Graphics/IDisplay.h"

#include <cstdint>
#include <memory>

namespace Brantle::Graphics
{
class HeadlessDisplay final : public IDisplay
{
public:
    void InitFullscreen(int, int, int) override {}
    void InitWindowed(int, int) override {}
    bool UsesDirect3D() const override { return false; }
    ICanvas* CreateScreenCanvas(int, int) override { return nullptr; }
    void ResetDeviceState() override {}
    std::int32_t TestCooperativeLevel() override { return 0; }
    std::int32_t RestoreAllSurfaces() override { return 0; }
    void UpdateScreenRect() override {}
    void Clear() override {}
    std::int32_t BeginScene() override { return 0; }
    std::int32_t EndSceneAndPresent() override { return 0; }
    std::int32_t CreateSurfaceFromText(std::unique_ptr<IDisplaySurface>& out, const wchar_t*, std::uint32_t,
                                       std::uint32_t) override
    {
        out.reset();
        return E_NOTIMPL;
    }
    std::int32_t BlitToBackBuffer(int, int, IDisplaySurface*) override { return E_NOTIMPL; }
};
} // namespace Brantle::Graphics
