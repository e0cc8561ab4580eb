/*
 * A ProfileScope reads the steady clock when it is constructed and, when it is destroyed, adds the
 * elapsed ticks to its timer. AddSample folds each sample into atomic count, total, minimum and
 * maximum counters without a lock. When the timer itself is destroyed, it turns these counters
 * into one millisecond log line.
 */
#include "Base/ProfileTimer.h"

#include "Base/Log.h"
#include <chrono>
#include <cinttypes>
#include <cstdio>

namespace Brantle
{
namespace
{
// Profiling ticks: the monotonic clock in its own units.
using TickClock = std::chrono::steady_clock;

std::uint64_t Ticks()
{
    return static_cast<std::uint64_t>(TickClock::now().time_since_epoch().count());
}

// Ticks per second come from the clock's period ratio. A period of 1/1000000000 gives 1000000000.
constexpr std::uint64_t TicksPerSecond = TickClock::period::den / TickClock::period::num;
} // namespace

ProfileTimer::ProfileTimer(const char* name) : m_name(name ? name : "")
{
    Log::Get(); // the log must outlive every timer, so it is made first
}

ProfileTimer::~ProfileTimer()
{
    // A timer that never received a sample still has its minimum at the largest value, so it logs
    // nothing.
    if (m_calls.load() > 0)
        Report();
}

void ProfileTimer::AddSample(std::uint64_t ticks)
{
    m_calls.fetch_add(1);
    m_total.fetch_add(ticks);
    std::uint64_t current = m_min.load();
    // If another thread changes the minimum first, the exchange fails and reloads current. The
    // loop ends once the sample is no longer smaller or the store succeeds. The maximum works the
    // same way.
    while (ticks < current && !m_min.compare_exchange_weak(current, ticks))
    {
    }
    current = m_max.load();
    while (ticks > current && !m_max.compare_exchange_weak(current, ticks))
    {
    }
}

std::string ProfileTimer::FormatReport(std::uint64_t frequency) const
{
    const int calls = m_calls.load();
    // Conversion truncates: 2,999,999 ticks at 1,000,000,000 per second give 2ms.
    const std::int64_t totalMs = static_cast<std::int64_t>(m_total.load() * 1000 / frequency);
    const std::int64_t minMs = static_cast<std::int64_t>(m_min.load() * 1000 / frequency);
    const std::int64_t maxMs = static_cast<std::int64_t>(m_max.load() * 1000 / frequency);
    // The average is taken from the already truncated millisecond total. For example, 3 calls
    // totalling 2.9ms give 2 / 3 = 0.67ms.
    const double average = calls > 0 ? static_cast<double>(totalMs) / calls : 0.0;
    char line[1024];
    // snprintf cuts an overlong line to fit the 1024-byte buffer.
    std::snprintf(line, sizeof line,
                  "%s: %d calls, %" PRId64 "ms Total, %.2fms Avg, %" PRId64 "ms Min, %" PRId64 "ms Max\n",
                  m_name.c_str(), calls, totalMs, average, minMs, maxMs);
    return line;
}

void ProfileTimer::Report() const
{
    std::string line = FormatReport(TicksPerSecond);
    Log::Printf(Log::Get(__FILE__, __LINE__), "%s", line.c_str());
}

ProfileScope::ProfileScope(ProfileTimer* timer) : m_timer(timer), m_start(Ticks()) {}

ProfileScope::~ProfileScope()
{
    // A scope built with a null timer measures nothing.
    if (m_timer)
        m_timer->AddSample(Ticks() - m_start);
}
} // namespace Brantle
