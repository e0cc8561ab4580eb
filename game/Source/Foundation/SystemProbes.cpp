/*
 * Answers hardware questions through the platform layer. MeasureCpuMhz estimates clock speed by
 * reading the time-stamp counter at both ends of a fixed span of performance-counter ticks, in
 * repeated rounds. It stops once the last three per-round estimates agree or MaxRounds is reached,
 * and returns the average over all rounds kept. Memory figures are converted to MiB, and video
 * memory is reported as 0.
 */
#include "Foundation/SystemProbes.h"

#include "Platform/Clock.h"
#include "Platform/SystemInfo.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace Quillbeck
{
namespace
{
constexpr unsigned TimeStampCounterFeature = 16;
constexpr int MaxRounds = 20;
constexpr std::uint32_t SettleTicks = 50;
constexpr std::uint32_t MeasureTicks = 5000;

std::uint32_t Counter()
{
    // Truncated to 32 bits; unsigned subtraction of two readings still gives the right span across
    // one wrap.
    return static_cast<std::uint32_t>(Brantle::Platform::GetPerformanceCounter());
}

int ToMB(std::uint64_t bytes)
{
    // E.g. 3221225472 bytes becomes 3072.
    return static_cast<int>(bytes >> 20);
}
} // namespace

int GetCpuidMaxLeaf()
{
    return static_cast<int>(Brantle::Platform::GetCpuidMaxLeaf());
}

bool HasCpuFeature(unsigned mask)
{
    // Feature bits live in leaf 1, so a processor reporting less has none to test.
    if (GetCpuidMaxLeaf() < 1)
        return false;
    return (Brantle::Platform::GetCpuidFeatureBits() & mask) != 0;
}

int MeasureCpuMhz()
{
    if (!HasCpuFeature(TimeStampCounterFeature))
        return 0;
    const std::uint64_t frequency = Brantle::Platform::GetPerformanceFrequency();
    // Counters are 32-bit: the length of a round in microseconds is counted
    // against a tenth of the frequency.
    const std::uint32_t tenthFrequency = static_cast<std::uint32_t>(frequency / 10);
    // A frequency below 10 would make the divisor 0 in the microsecond conversion.
    if (tenthFrequency == 0)
        return 0;

    std::uint32_t totalTicks = 0;
    std::uint32_t totalMicroseconds = 0;
    std::uint32_t samples[3] = {0, 0, 0};
    for (int round = 1; round <= MaxRounds; ++round)
    {
        // Raising the thread's priority needs rights a game does not have here.
        std::uint32_t start = Counter();
        std::uint32_t now = start;
        std::uint32_t stampStart = 0;
        // Spins until SettleTicks have passed, reading the time-stamp counter on every pass so
        // stampStart sits right beside the counter value that ends the loop.
        do
        {
            now = Counter();
            stampStart = Brantle::Platform::ReadTimeStampCounter();
        } while (now - start < SettleTicks);

        // The measured span begins at the exact counter reading paired with stampStart.
        start = now;
        std::uint32_t stampEnd = 0;
        do
        {
            now = Counter();
            stampEnd = Brantle::Platform::ReadTimeStampCounter();
        } while (now - start < MeasureTicks);

        const std::uint32_t ticks = stampEnd - stampStart;
        const std::uint32_t microseconds =
            static_cast<std::uint32_t>(static_cast<std::uint64_t>(now - start) * 100000u / tenthFrequency);
        if (microseconds == 0)
            continue;
        totalTicks += ticks;
        totalMicroseconds += microseconds;
        samples[0] = samples[1];
        samples[1] = samples[2];
        // Time-stamp ticks per microsecond is the rate in MHz; the three newest estimates slide
        // through samples.
        samples[2] = static_cast<std::uint32_t>(std::lround(static_cast<double>(ticks) / microseconds));

        if (round >= 3)
        {
            const std::int64_t sum = std::int64_t{samples[0]} + samples[1] + samples[2];
            bool settled = true;
            for (std::uint32_t sample : samples)
                if (std::abs(3 * std::int64_t{sample} - sum) > 3)
                    settled = false;
            if (settled)
                break;
        }
    }
    // The answer averages every kept round's ticks over their microseconds rather than using the
    // last sample.
    return totalMicroseconds == 0 ? 0 : static_cast<int>(totalTicks / totalMicroseconds);
}

int GetAvailablePhysicalMemoryMB()
{
    return ToMB(Brantle::Platform::GetAvailablePhysicalMemory());
}

int GetTotalPhysicalMemoryMB()
{
    return ToMB(Brantle::Platform::GetTotalPhysicalMemory());
}

int GetVideoMemoryMB()
{
    // Always 0, as the display reports no figure.
    return 0;
}
} // namespace Quillbeck
