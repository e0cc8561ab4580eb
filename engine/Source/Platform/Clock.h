// The engine's clocks. Game timing uses the wrapping millisecond clock; the
// performance counter is for profiling only.
#pragma once

#include <cstdint>

namespace Brantle::Platform
{
// Monotonic milliseconds as a wrapping 32-bit value (callers subtract unsigned).
std::uint32_t GetMilliseconds();

// Monotonic ticks for profiling; GetPerformanceFrequency() ticks make one second.
std::uint64_t GetPerformanceCounter();
std::uint64_t GetPerformanceFrequency();

// Sleeps at least the given number of milliseconds (restarted after signals).
void SleepMilliseconds(std::uint32_t milliseconds);

// Calendar time in whole seconds since 1970.
std::int64_t GetCalendarSeconds();
} // namespace Brantle::Platform
