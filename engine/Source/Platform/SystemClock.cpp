/*
 * Forwards each IClock call to the free clock functions of Clock.h, and hands out a single
 * function-local static instance that is built on first use.
 */
#include "Platform/SystemClock.h"

#include "Platform/Clock.h"

namespace Brantle::Platform
{
std::uint32_t SystemClock::GetMilliseconds()
{
    return Platform::GetMilliseconds();
}

void SystemClock::Sleep(std::uint32_t milliseconds)
{
    SleepMilliseconds(milliseconds);
}

SystemClock& SystemClock::Get()
{
    static SystemClock clock;
    return clock;
}

IClock& GetSystemClock()
{
    return SystemClock::Get();
}
} // namespace Brantle::Platform
