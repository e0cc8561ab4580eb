// Named profiling timers: each counts the calls and time of one scope and
// reports one log line at exit, in reverse order of creation.
//   static ProfileTimer timer("ResourceManager::Load");
//   ProfileScope scope(&timer);
#pragma once

#include <atomic>
#include <cstdint>
#include <limits>
#include <string>

namespace Brantle
{
class ProfileTimer
{
public:
    explicit ProfileTimer(const char* name);
    ~ProfileTimer(); // reports, if the scope ever ran
    ProfileTimer(const ProfileTimer&) = delete;
    ProfileTimer& operator=(const ProfileTimer&) = delete;

    void AddSample(std::uint64_t ticks);
    void Report() const;
    // The report line, without logging it; frequency is ticks per second.
    std::string FormatReport(std::uint64_t frequency) const;

    int GetCalls() const { return m_calls.load(); }

private:
    const std::string m_name;
    // Atomics: the loading thread runs timed scopes too.
    std::atomic<int> m_calls{0};
    std::atomic<std::uint64_t> m_total{0};
    std::atomic<std::uint64_t> m_min{std::numeric_limits<std::uint64_t>::max()};
    std::atomic<std::uint64_t> m_max{0};
};

class ProfileScope
{
public:
    explicit ProfileScope(ProfileTimer* timer);
    ~ProfileScope();
    ProfileScope(const ProfileScope&) = delete;
    ProfileScope& operator=(const ProfileScope&) = delete;

private:
    ProfileTimer* m_timer;
    std::uint64_t m_start;
};
} // namespace Brantle
