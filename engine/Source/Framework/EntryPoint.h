// The program's entry: the game's main() hands its arguments to EngineMain,
// which runs the one Application made by the game. Every error that reaches
// it is logged and shown in a message box titled "Brantle 2DEngine Library".
#pragma once

#include <string>
#include <vector>

namespace Brantle
{
// Answers the screen-saver switches, or checks for another copy, initialises,
// runs the loop and shuts down. An error that reaches it is reported first,
// then the application is shut down as after a normal end and 1 is returned;
// otherwise 0. Never throws.
int EngineMain(int argc, char** argv);

// The arguments after the program name, joined by single spaces.
std::wstring JoinArguments(const std::vector<std::wstring>& arguments);
} // namespace Brantle
