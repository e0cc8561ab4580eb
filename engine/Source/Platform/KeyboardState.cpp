/*
 * Answers the Ctrl and Alt state from two process-wide optional slots checked before SDL: a test
 * override that replaces the live state, and the state of the key event being handled. The event
 * state falls back to the live state, override included. Each slot is a function-local static,
 * made on first use.
 */
#include "Platform/KeyboardState.h"

#include "Platform/SdlKeyTranslation.h"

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

std::optional<KeyModifiers>& KeyEventState()
{
    static std::optional<KeyModifiers> modifiers;
    return modifiers;
}
} // namespace

KeyModifiers GetKeyModifiers()
{
    if (Override())
        return *Override();
    // Before the video system is up, SDL's mod state is not asked; all clear.
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0)
        return KeyModifiers();
    return KeyModifiersFromSdl(SDL_GetModState());
}

void SetKeyModifiersOverride(const KeyModifiers* modifiers)
{
    if (modifiers)
        Override() = *modifiers;
    else
        Override().reset();
}

KeyModifiers GetKeyEventModifiers()
{
    if (KeyEventState())
        return *KeyEventState();
    return GetKeyModifiers();
}

void SetKeyEventModifiers(const KeyModifiers* modifiers)
{
    if (modifiers)
        KeyEventState() = *modifiers;
    else
        KeyEventState().reset();
}
} // namespace Brantle::Platform
