/*
 * Maps a virtual-key code and the modifiers to a US-layout character. It tries letters, top-row
 * digits, space, keypad digits, keypad operators and then the punctuation table, and returns 0
 * when nothing matches.
 */
#include "Framework/Controls/KeyboardLayout.h"

#include "Platform/VirtualKeys.h"

namespace Brantle::KeyboardLayout
{
namespace
{
struct SymbolKey
{
    int virtualKey;
    wchar_t plain;
    wchar_t shifted;
};

// The punctuation keys of the main block.
constexpr SymbolKey SymbolKeys[] = {
    {0xBA, L';', L':'},  {0xBB, L'=', L'+'},  {0xBC, L',', L'<'}, {0xBD, L'-', L'_'},  {0xBE, L'.', L'>'},
    {0xBF, L'/', L'?'},  {0xC0, L'`', L'~'},  {0xDB, L'[', L'{'}, {0xDC, L'\\', L'|'}, {0xDD, L']', L'}'},
    {0xDE, L'\'', L'"'}, {0xE2, L'\\', L'|'}, // the extra key beside the left Shift of larger keyboards
};

// The keypad's operator keys, the same with or without Shift and Num Lock.
constexpr SymbolKey KeypadKeys[] = {
    {0x6A, L'*', L'*'}, {0x6B, L'+', L'+'}, {0x6D, L'-', L'-'}, {0x6E, L'.', L'.'}, {0x6F, L'/', L'/'},
};

// Shift with the top-row digits 0 to 9.
constexpr wchar_t ShiftedDigits[] = L")!@#$%^&*(";

constexpr int VK_NUMPAD9 = VK_NUMPAD0 + 9;
} // namespace

wchar_t TranslateKey(int virtualKey, const Platform::KeyModifiers& modifiers)
{
    // Checked first, so keys held with Ctrl or Alt type nothing, whatever the other modifiers are.
    if (modifiers.control || modifiers.alt)
        return 0;
    if (virtualKey >= 'A' && virtualKey <= 'Z')
    {
        // Shift and Caps Lock cancel each other: 'A' with both gives 'a', and with just one of
        // them gives 'A'.
        const bool capital = modifiers.shift != modifiers.capsLock;
        return static_cast<wchar_t>(capital ? virtualKey : virtualKey - 'A' + 'a');
    }
    if (virtualKey >= '0' && virtualKey <= '9')
        return modifiers.shift ? ShiftedDigits[virtualKey - '0'] : static_cast<wchar_t>(virtualKey);
    if (virtualKey == VK_SPACE)
        return L' ';
    if (virtualKey >= VK_NUMPAD0 && virtualKey <= VK_NUMPAD9)
        return modifiers.numLock ? static_cast<wchar_t>(L'0' + (virtualKey - VK_NUMPAD0)) : 0;
    for (const SymbolKey& key : KeypadKeys)
        if (key.virtualKey == virtualKey)
            return key.plain;
    for (const SymbolKey& key : SymbolKeys)
        if (key.virtualKey == virtualKey)
            return modifiers.shift ? key.shifted : key.plain;
    return 0;
}

bool IsPunctuation(wchar_t c)
{
    const bool letter = (c >= L'A' && c <= L'Z') || (c >= L'a' && c <= L'z');
    const bool digit = c >= L'0' && c <= L'9';
    // The bounds 32 and 127 are both excluded, so space does not count; letters and digits are
    // excluded too.
    return c > 32 && c < 127 && !letter && !digit;
}
} // namespace Brantle::KeyboardLayout
