// The screen-saver switches of the command line. Started with them, the
// program behaves as a screen saver that has no options and no password.
#pragma once

#include <string>
#include <vector>

namespace Brantle
{
enum ScreenSaverMode
{
    ScreenSaverNone = 0,           // an ordinary start as a game
    ScreenSaverPreview = 1,        // "/p <window>"
    ScreenSaverConfigure = 2,      // "/c" or "/c:<window>"
    ScreenSaverChangePassword = 3, // "/a <window>"
    ScreenSaverRun = 4,            // "/s"
};

// Reads the switches from the program's arguments (without the program name),
// in order; a later switch overrides an earlier one. "/c", "/a", "/p" and "/s"
// match without regard to case, the prefix "/c:" only in lower case. The
// argument after "/a" or "/p" gives the window number (0 when there is none)
// and is still read as a switch itself.
void ParseScreenSaverCommandLine(const std::vector<std::wstring>& arguments);

int GetScreenSaverMode();
// The parent window number that came with the switch, 0 when none.
int GetScreenSaverWindow();

// A decimal number as the C library reads one: leading blanks, a sign, then
// digits up to the first other character; 0 without digits; out-of-range
// values saturate.
int ParseDecimal(const std::wstring& text);
} // namespace Brantle
