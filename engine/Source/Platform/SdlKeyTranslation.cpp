/*
 * Turns SDL key events into Windows virtual-key codes and engine modifiers. VirtualKeyFromSdlKey
 * tries layout-dependent key codes first, through arithmetic ranges and then KeyTable. If those
 * fail it falls back to the physical scancode through FromScancode. TextModifiersFromSdl starts
 * from KeyModifiersFromSdl and then decides, from the key that typed the text, whether a lone
 * right Alt acted as AltGr.
 */
#include "Platform/SdlKeyTranslation.h"

#include "Platform/VirtualKeys.h"

#include <SDL.h>

namespace Brantle::Platform
{
namespace
{
struct KeyPair
{
    SDL_Keycode key;
    int virtualKey;
};

// Searched in order and stopped at the first match. Several SDL keys share one code: both Shifts
// give VK_SHIFT, and Return, Return2 and keypad Enter all give VK_RETURN.
constexpr KeyPair KeyTable[] = {
    {SDLK_BACKSPACE, VK_BACK},
    {SDLK_TAB, VK_TAB},
    {SDLK_RETURN, VK_RETURN},
    {SDLK_RETURN2, VK_RETURN},
    {SDLK_KP_ENTER, VK_RETURN},
    {SDLK_LSHIFT, VK_SHIFT},
    {SDLK_RSHIFT, VK_SHIFT},
    {SDLK_LCTRL, VK_CONTROL},
    {SDLK_RCTRL, VK_CONTROL},
    {SDLK_LALT, VK_MENU},
    {SDLK_RALT, VK_MENU},
    {SDLK_PAUSE, VK_PAUSE},
    {SDLK_CAPSLOCK, VK_CAPITAL},
    {SDLK_ESCAPE, VK_ESCAPE},
    {SDLK_SPACE, VK_SPACE},
    {SDLK_PAGEUP, VK_PRIOR},
    {SDLK_PAGEDOWN, VK_NEXT},
    {SDLK_END, VK_END},
    {SDLK_HOME, VK_HOME},
    {SDLK_LEFT, VK_LEFT},
    {SDLK_UP, VK_UP},
    {SDLK_RIGHT, VK_RIGHT},
    {SDLK_DOWN, VK_DOWN},
    {SDLK_PRINTSCREEN, VK_SNAPSHOT},
    {SDLK_INSERT, VK_INSERT},
    {SDLK_DELETE, VK_DELETE},
    {SDLK_LGUI, VK_LWIN},
    {SDLK_RGUI, VK_RWIN},
    {SDLK_APPLICATION, VK_APPS},
    {SDLK_KP_0, VK_NUMPAD0},
    {SDLK_KP_1, VK_NUMPAD0 + 1},
    {SDLK_KP_2, VK_NUMPAD0 + 2},
    {SDLK_KP_3, VK_NUMPAD0 + 3},
    {SDLK_KP_4, VK_NUMPAD0 + 4},
    {SDLK_KP_5, VK_NUMPAD0 + 5},
    {SDLK_KP_6, VK_NUMPAD0 + 6},
    {SDLK_KP_7, VK_NUMPAD0 + 7},
    {SDLK_KP_8, VK_NUMPAD0 + 8},
    {SDLK_KP_9, VK_NUMPAD0 + 9},
    {SDLK_KP_MULTIPLY, VK_MULTIPLY},
    {SDLK_KP_PLUS, VK_ADD},
    {SDLK_KP_COMMA, VK_SEPARATOR},
    {SDLK_KP_MINUS, VK_SUBTRACT},
    {SDLK_KP_PERIOD, VK_DECIMAL},
    {SDLK_KP_DIVIDE, VK_DIVIDE},
    {SDLK_NUMLOCKCLEAR, VK_NUMLOCK},
    {SDLK_SCROLLLOCK, VK_SCROLL},
    {SDLK_SEMICOLON, VK_OEM_1},
    {SDLK_EQUALS, VK_OEM_PLUS},
    {SDLK_COMMA, VK_OEM_COMMA},
    {SDLK_MINUS, VK_OEM_MINUS},
    {SDLK_PERIOD, VK_OEM_PERIOD},
    {SDLK_SLASH, VK_OEM_2},
    {SDLK_BACKQUOTE, VK_OEM_3},
    {SDLK_LEFTBRACKET, VK_OEM_4},
    {SDLK_BACKSLASH, VK_OEM_5},
    {SDLK_RIGHTBRACKET, VK_OEM_6},
    {SDLK_QUOTE, VK_OEM_7},
};

// Character keys of other layouts, by where they sit on a US keyboard.
struct ScancodePair
{
    SDL_Scancode scancode;
    int virtualKey;
};

// Consulted only after the key code found nothing. Non-US backslash gives VK_OEM_102, and non-US
// hash shares VK_OEM_5 with backslash.
constexpr ScancodePair ScancodeTable[] = {
    {SDL_SCANCODE_SEMICOLON, VK_OEM_1},   {SDL_SCANCODE_EQUALS, VK_OEM_PLUS},
    {SDL_SCANCODE_COMMA, VK_OEM_COMMA},   {SDL_SCANCODE_MINUS, VK_OEM_MINUS},
    {SDL_SCANCODE_PERIOD, VK_OEM_PERIOD}, {SDL_SCANCODE_SLASH, VK_OEM_2},
    {SDL_SCANCODE_GRAVE, VK_OEM_3},       {SDL_SCANCODE_LEFTBRACKET, VK_OEM_4},
    {SDL_SCANCODE_BACKSLASH, VK_OEM_5},   {SDL_SCANCODE_RIGHTBRACKET, VK_OEM_6},
    {SDL_SCANCODE_APOSTROPHE, VK_OEM_7},  {SDL_SCANCODE_NONUSBACKSLASH, VK_OEM_102},
    {SDL_SCANCODE_NONUSHASH, VK_OEM_5},
};

int FromScancode(int scancode)
{
    // Letter scancodes are contiguous, so SDL_SCANCODE_C, two past A, gives 'C'.
    if (scancode >= SDL_SCANCODE_A && scancode <= SDL_SCANCODE_Z)
        return 'A' + (scancode - SDL_SCANCODE_A);
    // The digit scancodes run 1 to 9 and then 0, so 0 is handled on its own.
    if (scancode >= SDL_SCANCODE_1 && scancode <= SDL_SCANCODE_9)
        return '1' + (scancode - SDL_SCANCODE_1);
    if (scancode == SDL_SCANCODE_0)
        return '0';
    for (const ScancodePair& pair : ScancodeTable)
        if (pair.scancode == scancode)
            return pair.virtualKey;
    // 0 means the key has no virtual-key code.
    return 0;
}
} // namespace

int VirtualKeyFromSdlKey(std::int32_t keycode, int scancode)
{
    // Lower-case key codes become upper-case virtual keys, so SDLK_q gives 'Q'.
    if (keycode >= SDLK_a && keycode <= SDLK_z)
        return 'A' + (keycode - SDLK_a);
    // SDL's digit key codes are the ASCII digits, which are also the virtual-key codes.
    if (keycode >= SDLK_0 && keycode <= SDLK_9)
        return keycode; // '0' .. '9'
    if (keycode >= SDLK_F1 && keycode <= SDLK_F12)
        return VK_F1 + (keycode - SDLK_F1);
    // F13 to F24 follow F12, so SDLK_F13 gives VK_F1 + 12 and SDLK_F24 gives VK_F1 + 23.
    if (keycode >= SDLK_F13 && keycode <= SDLK_F24)
        return VK_F1 + 12 + (keycode - SDLK_F13);
    for (const KeyPair& pair : KeyTable)
        if (pair.key == keycode)
            return pair.virtualKey;
    // A character of another layout ('ö', 'é' ...) or a key SDL names only by position.
    return FromScancode(scancode);
}

KeyModifiers KeyModifiersFromSdl(std::uint16_t mod)
{
    KeyModifiers modifiers;
    // KMOD_CTRL and KMOD_ALT cover both sides, so either key sets the flag; Shift and other bits
    // are dropped.
    modifiers.control = (mod & KMOD_CTRL) != 0;
    modifiers.alt = (mod & KMOD_ALT) != 0;
    return modifiers;
}

KeyModifiers TextModifiersFromSdl(std::uint16_t keyMod, std::int32_t keycode, const std::wstring& text)
{
    KeyModifiers modifiers = KeyModifiersFromSdl(keyMod);
    // Only right Alt without left Alt can be AltGr; any other state keeps the plain key modifiers.
    const bool rightAltOnly = (keyMod & KMOD_RALT) != 0 && (keyMod & KMOD_LALT) == 0;
    if (!rightAltOnly)
        return modifiers;
    // Key codes of character keys are the layout's unshifted characters.
    const auto lower = [](wchar_t c)
    {
        // Lower-cases ASCII A to Z and Latin-1 À to Þ by adding 0x20, so 0xC9 'É' becomes 0xE9
        // 'é'. 0xD7, the multiplication sign, is left alone.
        const bool upper = (c >= L'A' && c <= L'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7);
        return upper ? static_cast<wchar_t>(c + 0x20) : c;
    };
    // Text of one character equal, once lower-cased, to a character key code keeps Alt. With
    // AltGr+Q on a German layout the text '@' differs from key code 'q', so Alt is cleared. Key
    // codes carrying the scancode mask are never characters.
    const bool ownCharacter = text.size() == 1 && (keycode & SDLK_SCANCODE_MASK) == 0 &&
                              static_cast<std::int32_t>(lower(text[0])) == keycode;
    if (!ownCharacter)
        modifiers.alt = false;
    return modifiers;
}
} // namespace Brantle::Platform
