// What the frame and memory benchmarks share: the run under Xvfb where there
// is no desktop, running this program again for one measurement, and the
// level bot's play of a level on the real display.
#pragma once

#include "Game/LevelBot.h"
#include "Game/PlayHarness.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Bench
{
// Without a desktop (no SDL_VIDEODRIVER, DISPLAY or WAYLAND_DISPLAY) runs this
// program again under xvfb-run, whose OpenGL renderer (Mesa) the accelerated
// canvas takes; returns when it runs there already, or could not: then SDL's
// dummy video driver offers only the software renderer, and so only the 2D
// canvas. Sound goes to SDL's dummy audio driver.
void RunUnderXvfbWithoutDesktop(int argc, char** argv);

// Runs this program again with ARGS; what it printed from the last PREFIX to
// the line's end, or empty when it failed or printed no PREFIX.
std::string RunSelf(const std::vector<std::string>& args, const std::string& prefix);

// The game on the real display (the 2D canvas when twoD) with the level bot.
class LevelPlay
{
public:
    LevelPlay(bool twoD, std::uint32_t seed);

    // Enters the career level, or the department's endless shift, and plays
    // on to its play screen; false (said on stderr) when it never came up.
    bool Start(int department, int level, bool endless);

    // The screen canvas's type name.
    std::string CanvasType();

    GameTest::PlayHarness harness;
    GameTest::LevelBot bot{harness};
};
} // namespace Bench
