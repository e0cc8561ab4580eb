#include "Platform/Debugger.h"

#include <cstdlib>
#include <fstream>
#include <string>

namespace Brantle::Platform
{
namespace
{
bool IsTraced()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("TracerPid:", 0) == 0)
            return std::strtol(line.c_str() + 10, nullptr, 10) != 0;
    return false;
}

// Read during static initialisation, before anything could attach later.
const bool s_attachedAtStart = IsTraced();
} // namespace

bool WasDebuggerAttachedAtStart()
{
    return s_attachedAtStart;
}
} // namespace Brantle::Platform
