// The monotonic system clock of Clock.h behind the IClock interface.
#pragma once

#include "Platform/IClock.h"

namespace Brantle::Platform
{
class SystemClock final : public IClock
{
public:
    std::uint32_t GetMilliseconds() override;
    void Sleep(std::uint32_t milliseconds) override;

    // The one process-wide instance.
    static SystemClock& Get();
};
} // namespace Brantle::Platform
