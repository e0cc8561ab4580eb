// The program's entry: the one game application, made during static
// initialisation, run by the engine.
#include "Framework/EntryPoint.h"
#include "Foundation/GameApplication.h"

namespace
{
Quillbeck::GameApplication s_application;
} // namespace

int main(int argc, char** argv)
{
    return Brantle::EngineMain(argc, argv);
}
