// The drawing device on SDL's renderer (IRenderDevice). Geometry goes through
// SDL_RenderGeometry, gathered while the texture stays the same into one call
// (sent before anything else is drawn, a texture changes or goes, the clip
// changes, the frame is shown or read; a refusal is reported by the call that
// sent it; geometry showing its texture unscaled goes to the nearest whole
// pixels, as the 2D canvas draws it, and samples it nearest, anything else
// linearly; a large opaque texture in opaque colours replaces what is beneath
// instead of blending: the same picture for less work), lines and points through SDL's line and point calls,
// clipping through SDL_RenderSetClipRect; every drawing blends by source
// alpha. The scene keeps its own size: the renderer's logical size scales and
// letterboxes it onto the window's drawable, and maps mouse positions back. A device reset reported by SDL
// marks the device lost (TakeDeviceLost). UI thread only.
#pragma once

#include "Platform/IRenderDevice.h"

#include <atomic>
#include <vector>

struct SDL_Renderer;
struct SDL_Window;
union SDL_Event;

namespace Brantle::Platform
{
class SdlRenderDevice final : public IRenderDevice
{
public:
    // Adopts renderer (made on window) and shows a sceneWidth x sceneHeight scene.
    SdlRenderDevice(SDL_Window* window, SDL_Renderer* renderer, int sceneWidth, int sceneHeight);
    ~SdlRenderDevice() override;
    SdlRenderDevice(const SdlRenderDevice&) = delete;
    SdlRenderDevice& operator=(const SdlRenderDevice&) = delete;

    RenderDeviceCaps GetCaps() const override;
    int GetWidth() const override { return m_width; }
    int GetHeight() const override { return m_height; }
    void FitToOutput() override;
    std::unique_ptr<IRenderTexture> CreateTexture(int width, int height, bool alpha) override;
    std::unique_ptr<IRenderTexture> CreateScreenTexture(int width, int height) override;
    int SetClipRect(const Rect<int>* rect) override;
    int Clear() override;
    int DrawGeometry(IRenderTexture* texture, const RenderVertex* vertices, int vertexCount,
                     const int* indices, int indexCount) override;
    int DrawLineStrip(const Vector2<float>* points, int count, std::uint32_t argb) override;
    int DrawPoints(const Vector2<float>* points, int count, std::uint32_t argb) override;
    int CopyTexture(IRenderTexture* texture, int x, int y) override;
    int Present() override;
    bool TakeDeviceLost() override { return m_lost.exchange(false); }
    bool ReadPixels(std::uint32_t* out) override;

    // The name of SDL's render driver in use.
    const char* GetDriverName() const;
    // Sends the gathered geometry; 0 or SDL's negative result.
    int Flush();
    // Sends the gathered geometry when it uses texture (about to change or go).
    void FlushIfUses(const void* texture);

private:
    static int WatchEvents(void* device, SDL_Event* event);
    // After a frame is shown, while looks are left: when the window's real
    // size is not the one the scene was fitted to, or changed since the last
    // look, the window is reported exposed, so it is fitted and drawn again.
    void LookAtShownSize();
    // Frames looked at after the scene was fitted (about a second).
    static constexpr int LooksAfterChange = 60;
    void SetDrawColour(std::uint32_t argb);
    // The SDL texture's blend mode, set only when it changes.
    void SetBlend(void* texture, int mode);

    SDL_Window* m_window;
    SDL_Renderer* m_renderer;
    int m_width;
    int m_height;
    // The drawable size the scene was last fitted to.
    int m_outputWidth = 0;
    int m_outputHeight = 0;
    // The window's real size at the last look, and the looks still to come.
    int m_shownWidth = 0;
    int m_shownHeight = 0;
    int m_looksLeft = 0;
    bool m_clipEmpty = false;
    std::atomic<bool> m_lost{false};
    std::vector<unsigned char> m_vertexBuffer; // SDL_Vertex, gathered
    std::vector<int> m_indices;
    int m_vertexCount = 0;
    const void* m_batchTexture = nullptr; // SDL_Texture of the gathered geometry
    bool m_batchNearest = false;          // sampled nearest: shifted by whole pixels
    bool m_batchOpaque = false;           // large opaque texture in opaque colours: no blending
    bool m_clipSet = false;
    Rect<int> m_clip;
};

// Tells every SDL drawing device that its device was reset, as the system does
// when the graphics device goes away (tests).
void PushDeviceResetEvent();
} // namespace Brantle::Platform
