// The program's entry: the game's main() hands its arguments to EngineMain,
// which runs the one Application made by the game. Every error that reaches
// it is logged and shown in a message box titled "Brantle 2DEngine Library".
#pragma once

#include <string>
#include <vector>

namespace Brantle
{
// The program's exit statuses, as EngineMain returns them.
enum ExitStatus : int
{
    // The game ran and ended, a screen-saver switch was answered, or the copy
    // that runs was brought forward in this copy's place.
    ExitSuccess = 0,
    // An error stopped the program (it was reported first), or the screen is
    // too small for the window (said in a message).
    ExitFailure = 1,
    // Another copy holds the single-instance lock and did not answer: this
    // copy did not start and no copy came forward.
    ExitNotStarted = 3,
};

// Answers the screen-saver switches, or checks for another copy, initialises,
// runs the loop and shuts down. An error that reaches it is reported first,
// then the application is shut down as after a normal end. Returns the exit
// status. Never throws.
int EngineMain(int argc, char** argv);

// The arguments after the program name, joined by single spaces.
std::wstring JoinArguments(const std::vector<std::wstring>& arguments);
} // namespace Brantle
