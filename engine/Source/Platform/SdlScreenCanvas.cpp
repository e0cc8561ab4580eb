/*
 * Fills rectangles straight onto an SDL renderer and answers interface queries by name for a
 * screen canvas. The integer-rectangle overload converts to floats and goes through the float one.
 * Each fill sets the renderer's blend mode and draw colour first, because those stay on the
 * renderer from whatever call set them last.
 */
#include "Platform/SdlScreenCanvas.h"

#include "Graphics/DrawParams.h"

#include <SDL.h>

#include <algorithm>

namespace Brantle::Platform
{
namespace
{
Uint8 ToByte(float value)
{
    // Clamps to 0..1, scales to 255 and rounds half up: 0.5 gives 127.5 + 0.5 = 128, and 1.2
    // clamps to 1 and gives 255.
    return static_cast<Uint8>(std::clamp(value, 0.0f, 1.0f) * 255.0f + 0.5f);
}
} // namespace

SdlScreenCanvas::SdlScreenCanvas(SDL_Renderer* renderer, int width, int height)
    : m_renderer(renderer), m_bounds(0, 0, width, height)
{
}

InternedName* SdlScreenCanvas::GetTypeId(InternedName* out)
{
    // The name is built once, on the first call, and every later call copies the same value into
    // out.
    static const InternedName typeId("ScreenCanvasSdl");
    *out = typeId;
    return out;
}

bool SdlScreenCanvas::QueryInterface(InternedName name, void** out)
{
    if (name == Graphics::IScreen::Name())
        return Graphics::AnswerCanvasQuery<Graphics::IScreen>(this, out);
    // The ICanvas answer is made from the IScreen base, so the pointer handed out is the one
    // inside the IScreen part of this object.
    if (name == Graphics::ICanvas::Name())
        return Graphics::AnswerCanvasQuery<Graphics::ICanvas>(static_cast<Graphics::IScreen*>(this), out);
    if (name == Graphics::IQuadDrawingCanvas::Name())
        return Graphics::AnswerCanvasQuery<Graphics::IQuadDrawingCanvas>(this, out);
    // Names not listed here answer false and leave out untouched.
    return false;
}

int SdlScreenCanvas::DrawFilledRect(const Rect<float>& rect, const Graphics::DrawParams& params)
{
    // A colour with no alpha draws nothing and returns 1 rather than 0.
    if (params.color.a <= 0.0f)
        return 1;
    // Blending is used only when the Blend flag is set and alpha is below 1. An opaque colour
    // overwrites the pixels, which looks the same with less work.
    const bool blend = (params.flags & Graphics::DrawParams::Blend) != 0 && params.color.a < 1.0f;
    SDL_SetRenderDrawBlendMode(m_renderer, blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(m_renderer, ToByte(params.color.r), ToByte(params.color.g), ToByte(params.color.b),
                           ToByte(params.color.a));
    const SDL_FRect area{rect.x, rect.y, rect.width, rect.height};
    // Any nonzero result from SDL is reported as -1.
    return SDL_RenderFillRectF(m_renderer, &area) == 0 ? 0 : -1;
}

int SdlScreenCanvas::DrawFilledRect(const Rect<int>& rect, const Graphics::DrawParams& params)
{
    return DrawFilledRect(Rect<float>(rect), params);
}
} // namespace Brantle::Platform
