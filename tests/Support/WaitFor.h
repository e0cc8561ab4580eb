// Polls a condition that another thread makes true.
#pragma once

#include <chrono>
#include <functional>
#include <thread>

namespace Brantle::Testing
{
// True as soon as the condition holds, false when the timeout passes first.
inline bool WaitFor(const std::function<bool()>& condition, std::chrono::milliseconds timeout)
{
    const auto end = std::chrono::steady_clock::now() + timeout;
    while (!condition())
    {
        if (std::chrono::steady_clock::now() > end)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}
} // namespace Brantle::Testing
