/*
 * Checks that ProfileTimer turns tick samples into a one-line report, given the ticks per second.
 * It also checks that a ProfileScope adds one call and that the timer logs its report once
 * destroyed, but only if it has samples.
 */
#include "Base/ProfileTimer.h"
#include "Base/Log.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

using namespace Brantle;

TEST(ProfileTimerTest, ReportLine)
{
    ProfileTimer timer("Test::Scope");
    for (std::uint64_t ms : {10, 20, 30})
        timer.AddSample(ms * 1000); // ticks at 1000 per millisecond
    // At 1,000,000 ticks a second the samples 10000, 20000 and 30000 read as 10, 20 and 30 ms, and
    // the mean is printed with two decimals.
    EXPECT_EQ(timer.FormatReport(1000000),
              "Test::Scope: 3 calls, 60ms Total, 20.00ms Avg, 10ms Min, 30ms Max\n");
}

TEST(ProfileTimerTest, AverageKeepsFractions)
{
    ProfileTimer timer("Test::Odd");
    for (std::uint64_t ms : {1, 2})
        timer.AddSample(ms);
    // At 1000 ticks a second each tick is one millisecond, so the mean of 1 and 2 must print as
    // 1.50 and not be cut to an integer 1.
    EXPECT_EQ(timer.FormatReport(1000), "Test::Odd: 2 calls, 3ms Total, 1.50ms Avg, 1ms Min, 2ms Max\n");
}

TEST(ProfileTimerTest, ScopeCountsAndReports)
{
    Log::Capture capture;
    {
        ProfileTimer timer("Test::Scoped");
        {
            ProfileScope scope(&timer);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        EXPECT_EQ(timer.GetCalls(), 1);
    }
    // Only the prefix is checked: the total depends on how long the sleep really took.
    EXPECT_TRUE(capture.Contains("Test::Scoped: 1 calls, ")) << capture.Text();
}

TEST(ProfileTimerTest, UnusedTimerReportsNothing)
{
    Log::Capture capture;
    {
        ProfileTimer timer("Test::Unused");
    }
    EXPECT_EQ(capture.Text(), "");
}
