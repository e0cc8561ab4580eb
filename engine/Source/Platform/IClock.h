// The millisecond clock the main loop runs on. The application uses the
// system clock; tests hand it a clock of their own.
#pragma once

#include <cstdint>

namespace Brantle::Platform
{
class IClock
{
public:
    virtual ~IClock() = default;
    // Milliseconds as a wrapping 32-bit value; callers subtract unsigned.
    virtual std::uint32_t GetMilliseconds() = 0;
    virtual void Sleep(std::uint32_t milliseconds) = 0;
};

// The process-wide monotonic system clock (SystemClock).
IClock& GetSystemClock();
} // namespace Brantle::Platform
