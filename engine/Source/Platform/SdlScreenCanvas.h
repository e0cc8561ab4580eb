// The stand-in display's screen canvas: the frame protocol and filled
// rectangles on the SDL renderer; every other drawing operation answers -2.
#pragma once

#include "Graphics/IQuadDrawingCanvas.h"
#include "Graphics/IScreen.h"

// Declares a canvas that serves as both the screen and a quad-drawing canvas on one SDL renderer.
// It keeps only that renderer and its fixed bounds. Queries for either interface, or for the
// canvas itself, reach this one object.
struct SDL_Renderer;

namespace Brantle::Platform
{
class SdlScreenCanvas final : public Graphics::IScreen, public Graphics::IQuadDrawingCanvas
{
public:
    // renderer must outlive the canvas.
    SdlScreenCanvas(SDL_Renderer* renderer, int width, int height);

    InternedName* GetTypeId(InternedName* out) override;
    // The pointer refers to the canvas's own member, so it stays valid only while the canvas
    // lives.
    const Rect<int>* GetBounds() override { return &m_bounds; }
    bool QueryInterface(InternedName name, void** out) override;

    // No frame state is kept, so beginning and ending a frame always succeed with 0 and do
    // nothing.
    int BeginFrame() override { return 0; }
    int EndFrame() override { return 0; }

    int DrawFilledRect(const Rect<float>& rect, const Graphics::DrawParams& params) override;
    int DrawFilledRect(const Rect<int>& rect, const Graphics::DrawParams& params) override;
    int DrawImage(Graphics::PalettizedImage*, float, float, const Graphics::DrawParams&) override { return -2; }
    int DrawImage(Graphics::Image*, float, float, const Graphics::DrawParams&) override { return -2; }
    int DrawStretchedImage(Graphics::PalettizedImage*, const Rect<int>&, const Graphics::DrawParams&) override
    {
        return -2;
    }
    int DrawStretchedImage(Graphics::Image*, const Rect<int>&, const Graphics::DrawParams&) override { return -2; }
    int DrawRotatedImage(Graphics::Image*, float, float, Angle, const Graphics::DrawParams&) override { return -2; }
    int DrawImageStrip(Graphics::Image*, int, const Vector2<float>*, const Graphics::DrawParams&) override
    {
        return -2;
    }

private:
    SDL_Renderer* m_renderer;
    // Starts at 0, 0 with the size given to the constructor and never changes afterwards.
    Rect<int> m_bounds;
};
} // namespace Brantle::Platform
