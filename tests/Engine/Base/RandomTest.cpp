/*
 * Tests the global seeded generator: raw values span 0 to 32767, reseeding repeats a sequence, and
 * the ranged helpers keep to their bounds.
 */
#include "Base/Random.h"

#include <gtest/gtest.h>

#include <set>

using namespace Brantle;

TEST(RandomTest, RawValuesStayInFifteenBits)
{
    SeedRandom(12345);
    int highest = 0;
    for (int i = 0; i < 100000; ++i)
    {
        const int value = RandomRaw();
        ASSERT_GE(value, 0);
        ASSERT_LE(value, 32767);
        highest = std::max(highest, value);
    }
    // A generator that gave only low bits would never reach this high.
    EXPECT_GT(highest, 32000); // the whole range is used, not just the low bits
}

TEST(RandomTest, SameSeedSameSequence)
{
    SeedRandom(7);
    const int a = RandomRaw(), b = RandomRaw();
    SeedRandom(7);
    EXPECT_EQ(RandomRaw(), a);
    EXPECT_EQ(RandomRaw(), b);
}

TEST(RandomTest, RangesAndTruncation)
{
    SeedRandom(99);
    std::set<int> seenBelow3, seenRange;
    for (int i = 0; i < 20000; ++i)
    {
        ASSERT_EQ(RandomIntBelow(1), 0);
        // Equal bounds give that bound, and RandomIntBelow(1) can only give 0.
        ASSERT_EQ(RandomIntInRange(5, 5), 5);
        seenRange.insert(RandomIntInRange(2, 5));
        seenBelow3.insert(RandomIntBelow(3));
        const float unit = RandomUnitFloat();
        ASSERT_GE(unit, 0.0f);
        ASSERT_LE(unit, 32767.0f / 32768.0f);
        const float ranged = RandomFloatInRange(-2.0f, 3.0f);
        ASSERT_GE(ranged, -2.0f);
        ASSERT_LT(ranged, 3.0f);
    }
    // 2 to 5 yields only 2, 3 and 4, so the upper bound is exclusive; the unit float never passes
    // 32767/32768, the top raw value over 32768.
    EXPECT_EQ(seenRange, (std::set<int>{2, 3, 4}));
    EXPECT_EQ(seenBelow3, (std::set<int>{0, 1, 2}));

    // The widest range cannot overflow.
    for (int i = 0; i < 1000; ++i)
        ASSERT_LT(RandomIntInRange(-2147483647 - 1, 2147483647), 2147483647);
}
