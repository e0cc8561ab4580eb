/*
 * Parses screen-saver switches into two file-level values, the mode and the parent window, which
 * the getters read back. Each parse resets both first.
 */
#include "Framework/ScreenSaver.h"

#include <climits>

namespace Brantle
{
namespace
{
int s_mode = ScreenSaverNone;
int s_window = 0;

bool IsSwitch(const std::wstring& argument, wchar_t letter)
{
    // Exactly two characters. Subtracting 32 gives the ASCII upper case, so L'p' also matches
    // "/P".
    return argument.size() == 2 && argument[0] == L'/' &&
           (argument[1] == letter || argument[1] == letter - 32);
}
} // namespace

int ParseDecimal(const std::wstring& text)
{
    std::size_t i = 0;
    // Skips spaces and the characters tab through carriage return (codes 9 to 13).
    while (i < text.size() && (text[i] == L' ' || (text[i] >= L'\t' && text[i] <= L'\r')))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == L'+' || text[i] == L'-'))
        negative = text[i++] == L'-';
    long long value = 0;
    for (; i < text.size() && text[i] >= L'0' && text[i] <= L'9'; ++i)
    {
        value = value * 10 + (text[i] - L'0');
        // Capping at INT_MAX + 1 keeps the long long from overflowing on long digit runs and still
        // lets "-2147483648" give INT_MIN.
        if (value > static_cast<long long>(INT_MAX) + 1)
            value = static_cast<long long>(INT_MAX) + 1;
    }
    if (negative)
        value = -value;
    // Only positive overflow reaches this point: "3000000000" is capped to 2147483648 and returns
    // INT_MAX.
    if (value > INT_MAX)
        return INT_MAX;
    return static_cast<int>(value);
}

void ParseScreenSaverCommandLine(const std::vector<std::wstring>& arguments)
{
    s_mode = ScreenSaverNone;
    s_window = 0;
    for (std::size_t i = 0; i < arguments.size(); ++i)
    {
        const std::wstring& argument = arguments[i];
        // Read for every argument, so "/p 42" gives 42, while a "/p" that comes last gives 0.
        const int next = i + 1 < arguments.size() ? ParseDecimal(arguments[i + 1]) : 0;
        if (IsSwitch(argument, L'c'))
            s_mode = ScreenSaverConfigure;
        else if (argument.starts_with(L"/c:"))
        {
            s_mode = ScreenSaverConfigure;
            s_window = ParseDecimal(argument.substr(3));
        }
        else if (IsSwitch(argument, L'a'))
        {
            s_mode = ScreenSaverChangePassword;
            s_window = next;
        }
        else if (IsSwitch(argument, L'p'))
        {
            s_mode = ScreenSaverPreview;
            s_window = next;
        }
        else if (IsSwitch(argument, L's'))
            s_mode = ScreenSaverRun;
    }
}

int GetScreenSaverMode()
{
    return s_mode;
}

int GetScreenSaverWindow()
{
    return s_window;
}
} // namespace Brantle
