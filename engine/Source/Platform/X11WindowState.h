// What the X server itself holds of an SDL window, which can run ahead of or
// behind SDL's own record of it while a window manager (or none) acts on a
// request. Off X every query answers false.
#pragma once

#include <SDL_rect.h>

struct SDL_Window;

namespace Brantle::Platform
{
// The window's place on the root (inside whatever frame a window manager put
// around it) and its size, once every request sent so far is carried out.
bool ReadX11Place(SDL_Window* window, SDL_Rect& place);
// False on an X server where no window manager names itself on the root (a
// bare server, or one whose manager acts on no full-screen request).
bool HasX11WindowManager(SDL_Window* window);
} // namespace Brantle::Platform
