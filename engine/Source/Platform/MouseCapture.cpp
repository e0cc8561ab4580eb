#include "Platform/MouseCapture.h"

#include <SDL.h>

namespace Brantle::Platform
{
void SetMouseCapture(bool captured)
{
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0)
        return;
    // Some video drivers (dummy, offscreen) cannot capture; the window then
    // simply gets no events from outside, which is harmless.
    SDL_CaptureMouse(captured ? SDL_TRUE : SDL_FALSE);
}
} // namespace Brantle::Platform
