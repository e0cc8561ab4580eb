/*
 * Tests the screen-saver command-line parsing. ParseScreenSaverCommandLine sets a mode and a
 * window number, which GetScreenSaverMode and GetScreenSaverWindow then return. ParseDecimal reads
 * a leading integer and clamps it to the int range. JoinArguments joins the arguments with spaces
 * and labels the failures.
 */
#include "Framework/ScreenSaver.h"
#include "Framework/EntryPoint.h"

#include <gtest/gtest.h>

#include <climits>

using namespace Brantle;

TEST(ScreenSaverTest, Switches)
{
    struct Case
    {
        std::vector<std::wstring> arguments;
        int mode;
        int window;
    };
    // Switch letters ignore case, but a window joined by a colon is read only after lower-case
    // "/c:". Otherwise the window comes from the next argument. The last switch wins, and
    // "/c:12ab" keeps the digits before the first non-digit.
    const Case cases[] = {
        {{}, ScreenSaverNone, 0},
        {{L"-cheat"}, ScreenSaverNone, 0},
        {{L"/c"}, ScreenSaverConfigure, 0},
        {{L"/C"}, ScreenSaverConfigure, 0},
        {{L"/c:1234"}, ScreenSaverConfigure, 1234},
        {{L"/C:1234"}, ScreenSaverNone, 0}, // only the lower-case prefix names a window
        {{L"/c:12ab"}, ScreenSaverConfigure, 12},
        {{L"/p", L"567"}, ScreenSaverPreview, 567},
        {{L"/P", L"567"}, ScreenSaverPreview, 567},
        {{L"/p"}, ScreenSaverPreview, 0},
        {{L"/a", L"42"}, ScreenSaverChangePassword, 42},
        {{L"/s"}, ScreenSaverRun, 0},
        {{L"/S"}, ScreenSaverRun, 0},
        {{L"/sx"}, ScreenSaverNone, 0},
        {{L"/c", L"/s"}, ScreenSaverRun, 0}, // a later switch wins
        {{L"/p", L"/s"}, ScreenSaverRun, 0}, // the window argument is still read as a switch
        {{L"/p", L"99999999999"}, ScreenSaverPreview, INT_MAX},
        {{L"/a", L"-7"}, ScreenSaverChangePassword, -7},
    };
    for (const Case& c : cases)
    {
        ParseScreenSaverCommandLine(c.arguments);
        std::wstring joined = JoinArguments(c.arguments);
        EXPECT_EQ(GetScreenSaverMode(), c.mode) << std::string(joined.begin(), joined.end());
        EXPECT_EQ(GetScreenSaverWindow(), c.window) << std::string(joined.begin(), joined.end());
    }
    // Each parse overwrites the previous result; parsing no arguments leaves the "none" state for
    // later tests.
    ParseScreenSaverCommandLine({});
}

TEST(ScreenSaverTest, ParseDecimal)
{
    struct Case
    {
        const wchar_t* text;
        int expected;
    };
    // Leading spaces and a sign are accepted, and reading stops at the first non-digit. No digits
    // gives 0. Overflow clamps: 2147483648 gives INT_MAX, and -99999999999 gives INT_MIN.
    const Case cases[] = {{L"567", 567},
                          {L"  12", 12},
                          {L"-3", -3},
                          {L"+8", 8},
                          {L"12x", 12},
                          {L"x12", 0},
                          {L"", 0},
                          {L"-", 0},
                          {L"2147483647", INT_MAX},
                          {L"2147483648", INT_MAX},
                          {L"-2147483648", INT_MIN},
                          {L"-99999999999", INT_MIN}};
    for (const Case& c : cases)
        EXPECT_EQ(ParseDecimal(c.text), c.expected);
}

TEST(ScreenSaverTest, JoinArguments)
{
    EXPECT_EQ(JoinArguments({}), L"");
    EXPECT_EQ(JoinArguments({L"-cheat", L"/no3d"}), L"-cheat /no3d");
}
