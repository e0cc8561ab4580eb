#include "Platform/KeyboardState.h"

#include <SDL.h>

#include <optional>

namespace Brantle::Platform
{
namespace
{
std::optional<KeyModifiers>& Override()
{
    static std::optional<KeyModifiers> modifiers;
    return modifiers;
}
} // namespace

KeyModifiers GetKeyModifiers()
{
    if (Override())
        return *Override();
    KeyModifiers modifiers;
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0)
        return modifiers;
    const SDL_Keymod state = SDL_GetModState();
    modifiers.shift = (state & KMOD_SHIFT) != 0;
    modifiers.control = (state & KMOD_CTRL) != 0;
    modifiers.alt = (state & KMOD_ALT) != 0;
    modifiers.capsLock = (state & KMOD_CAPS) != 0;
    modifiers.numLock = (state & KMOD_NUM) != 0;
    return modifiers;
}

void SetKeyModifiersOverride(const KeyModifiers* modifiers)
{
    if (modifiers)
        Override() = *modifiers;
    else
        Override().reset();
}
} // namespace Brantle::Platform
