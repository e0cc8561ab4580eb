/*
 * All these clocks read CLOCK_MONOTONIC in nanoseconds, so the performance counter ticks one
 * billion times a second; only GetCalendarSeconds reads the wall clock.
 */
#include "Platform/Clock.h"

#include <cerrno>
#include <ctime>

namespace Brantle::Platform
{
namespace
{
std::uint64_t MonotonicNanoseconds()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<std::uint64_t>(now.tv_sec) * 1000000000ull + static_cast<std::uint64_t>(now.tv_nsec);
}
} // namespace

std::uint32_t GetMilliseconds()
{
    // Cutting to 32 bits wraps about every 49.7 days (2^32 ms).
    return static_cast<std::uint32_t>(MonotonicNanoseconds() / 1000000ull);
}

std::uint64_t GetPerformanceCounter()
{
    return MonotonicNanoseconds();
}

std::uint64_t GetPerformanceFrequency()
{
    return 1000000000ull;
}

void SleepMilliseconds(std::uint32_t milliseconds)
{
    timespec remaining{static_cast<time_t>(milliseconds / 1000), static_cast<long>(milliseconds % 1000) * 1000000L};
    // clock_nanosleep returns its error code instead of setting errno, and it writes the remainder
    // back, so each retry sleeps only what is left.
    while (clock_nanosleep(CLOCK_MONOTONIC, 0, &remaining, &remaining) == EINTR)
    {
    }
}

std::int64_t GetCalendarSeconds()
{
    return static_cast<std::int64_t>(std::time(nullptr));
}
} // namespace Brantle::Platform
