// Whether the program runs under a debugger.
#pragma once

namespace Brantle::Platform
{
// True when a debugger (any tracer) was attached when the program started.
bool WasDebuggerAttachedAtStart();
} // namespace Brantle::Platform
