/*
 * Asks the X server directly about an SDL window, reaching Xlib through a library handle loaded
 * once and functions looked up by name on each call. Both queries first take the X display and
 * window from SDL_GetWindowWMInfo. ReadX11Place then syncs and reads the window's geometry.
 * HasX11WindowManager instead looks for the _NET_SUPPORTING_WM_CHECK property on the root.
 * Anything unavailable makes the place query return false and the manager query return true.
 */
#include "Platform/X11WindowState.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xatom.h>

namespace Brantle::Platform
{
namespace
{
// X's own calls, from the library SDL loaded.
void* X11Library()
{
    // Loaded on the first call only; a failed load stays null, and every later call sees that same
    // null.
    static void* library = SDL_LoadObject("libX11.so.6");
    return library;
}

Display* X11DisplayOf(SDL_Window* window, Window& xWindow)
{
    SDL_SysWMinfo info;
    // SDL_GetWindowWMInfo needs the compiled SDL version filled in before it fills the rest.
    SDL_VERSION(&info.version);
    if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11)
        return nullptr;
    xWindow = info.info.x11.window;
    return info.info.x11.display;
}
} // namespace

bool ReadX11Place(SDL_Window* window, SDL_Rect& place)
{
    Window xWindow = 0;
    Display* display = X11DisplayOf(window, xWindow);
    void* library = X11Library();
    if (!display || !library)
        return false;
    using Sync = int (*)(Display*, Bool);
    using GetAttributes = Status (*)(Display*, Window, XWindowAttributes*);
    using Translate = Bool (*)(Display*, Window, Window, int, int, int*, int*, Window*);
    auto sync = reinterpret_cast<Sync>(SDL_LoadFunction(library, "XSync"));
    auto get = reinterpret_cast<GetAttributes>(SDL_LoadFunction(library, "XGetWindowAttributes"));
    auto translate = reinterpret_cast<Translate>(SDL_LoadFunction(library, "XTranslateCoordinates"));
    if (!sync || !get || !translate)
        return false;
    // XSync waits until the server has handled every request sent so far, without discarding
    // queued events, so the geometry read next reflects them.
    sync(display, False);
    XWindowAttributes attributes{};
    if (!get(display, xWindow, &attributes))
        return false;
    int x = 0;
    int y = 0;
    Window child = 0;
    // Attribute x and y are relative to the parent, which may be a manager's frame, so the
    // window's origin (0,0) is translated to root coordinates instead.
    if (!translate(display, xWindow, attributes.root, 0, 0, &x, &y, &child))
        return false;
    place = SDL_Rect{x, y, attributes.width, attributes.height};
    return true;
}

bool HasX11WindowManager(SDL_Window* window)
{
    Window xWindow = 0;
    Display* display = X11DisplayOf(window, xWindow);
    if (!display)
        return true; // other desktops always have one
    using InternAtom = Atom (*)(Display*, const char*, Bool);
    using DefaultRoot = Window (*)(Display*);
    using GetProperty = int (*)(Display*, Window, Atom, long, long, Bool, Atom, Atom*, int*, unsigned long*,
                                unsigned long*, unsigned char**);
    using Free = int (*)(void*);
    void* library = X11Library();
    if (!library)
        return true;
    auto intern = reinterpret_cast<InternAtom>(SDL_LoadFunction(library, "XInternAtom"));
    auto root = reinterpret_cast<DefaultRoot>(SDL_LoadFunction(library, "XDefaultRootWindow"));
    auto get = reinterpret_cast<GetProperty>(SDL_LoadFunction(library, "XGetWindowProperty"));
    auto release = reinterpret_cast<Free>(SDL_LoadFunction(library, "XFree"));
    if (!intern || !root || !get || !release)
        return true;
    // A window manager that acts on full-screen requests names its check window on the root.
    const Atom check = intern(display, "_NET_SUPPORTING_WM_CHECK", False);
    Atom type = 0;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    // Offset 0 and length 1 ask for a single item of type window; the answer counts only when the
    // server returns that type and exactly one item.
    const bool named = get(display, root(display), check, 0, 1, False, XA_WINDOW, &type, &format, &count,
                           &after, &data) == Success &&
                       type == XA_WINDOW && count == 1;
    // The buffer is freed whether or not the property matched, since data may be set even when the
    // type or count is wrong.
    if (data)
        release(data);
    return named;
}
} // namespace Brantle::Platform
