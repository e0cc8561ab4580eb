/*
 * Tests RatioRandom, which builds a cumulative table from a list of ratios, keeping only the
 * positive ones and recording each kept ratio's position in the list. IndexFor maps a number to
 * the first entry whose cumulative weight is above it, and Choose draws such a number from the
 * seeded library generator. Remove takes an entry out and lowers the later totals. Misuse surfaces
 * as IllegalRatioRandom, whose message the helper captures.
 */
#include "Foundation/RatioRandom.h"

#include "Base/Random.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <map>

using namespace Quillbeck;

namespace
{
// Returns the IllegalRatioRandom message, or an empty string when the action throws nothing.
std::string ErrorOf(const std::function<void()>& action)
{
    try
    {
        action();
    }
    catch (const RatioRandom::IllegalRatioRandom& error)
    {
        return error.what();
    }
    return "";
}
} // namespace

TEST(RatioRandomTest, SkipsRatiosThatAreNotPositive)
{
    // Zero, negative and NaN ratios are dropped. What remains is 3 at index 1 and 1 at index 3,
    // giving cumulative weights 3 and 4.
    RatioRandom random({0.0f, 3.0f, 0.0f, 1.0f, -2.0f, std::numeric_limits<float>::quiet_NaN()});
    ASSERT_EQ(random.GetEntries().size(), 2u);
    EXPECT_EQ(random.GetEntries()[0].cumulativeWeight, 3.0f);
    EXPECT_EQ(random.GetEntries()[0].index, 1);
    EXPECT_EQ(random.GetEntries()[1].cumulativeWeight, 4.0f);
    EXPECT_EQ(random.GetEntries()[1].index, 3);
    EXPECT_EQ(random.GetTotal(), 4.0f);

    const struct
    {
        float r;
        int index;
    } cases[] = {{0.0f, 1},
                 {2.999f, 1},
                 {3.0f, 3},
                 {3.999f, 3},
                 // At or above the top (rounding): the last entry, never -1.
                 {4.0f, 3},
                 {5.0f, 3},
                 {std::numeric_limits<float>::quiet_NaN(), 3}};
    // A number maps to the first entry whose cumulative weight is above it: 2.999 < 3 gives index
    // 1, and exactly 3 passes to index 3.
    for (const auto& c : cases)
        EXPECT_EQ(random.IndexFor(c.r), c.index) << c.r;

    EXPECT_TRUE(RatioRandom::HasPositiveRatio({0.0f, 0.5f}));
    EXPECT_FALSE(RatioRandom::HasPositiveRatio({0.0f, -1.0f}));
    EXPECT_FALSE(RatioRandom::HasPositiveRatio({}));
}

TEST(RatioRandomTest, ChoosesInProportion)
{
    // A fixed seed keeps the counts repeatable. With ratios 1:3 over 4000 draws, about 1000 and
    // 3000 are expected, within 120, and index 1, whose ratio is zero, never appears.
    Brantle::SeedRandom(11);
    RatioRandom random({1.0f, 0.0f, 3.0f});
    std::map<int, int> counts;
    for (int i = 0; i < 4000; ++i)
        ++counts[random.Choose()];
    ASSERT_EQ(counts.size(), 2u);
    EXPECT_NEAR(counts[0], 1000, 120);
    EXPECT_NEAR(counts[2], 3000, 120);

    // An infinite ratio makes the top unreachable by arithmetic; still an index.
    RatioRandom unbounded({1.0f, std::numeric_limits<float>::infinity()});
    for (int i = 0; i < 200; ++i)
        EXPECT_NE(unbounded.Choose(), -1);
}

TEST(RatioRandomTest, RemoveShrinksTheDistribution)
{
    RatioRandom random({0.0f, 3.0f, 0.0f, 1.0f});
    // Removing an index that has no entry leaves the table unchanged.
    random.Remove(7); // not in it
    EXPECT_EQ(random.GetEntries().size(), 2u);
    // Dropping index 1 takes away its weight of 3, so index 3 is left with cumulative weight 1.
    random.Remove(1);
    ASSERT_EQ(random.GetEntries().size(), 1u);
    EXPECT_EQ(random.GetEntries()[0].cumulativeWeight, 1.0f);
    EXPECT_EQ(random.GetEntries()[0].index, 3);
    EXPECT_EQ(random.GetTotal(), 1.0f);
    EXPECT_EQ(random.IndexFor(0.5f), 3);

    // Removing the last entry throws instead of leaving an empty distribution. The failed Remove
    // still leaves Choose with nothing to pick.
    EXPECT_EQ(ErrorOf([&] { random.Remove(3); }),
              "removing '3' from RatioRandom distribution resulted in empty distribution");
    EXPECT_EQ(ErrorOf([&] { random.Choose(); }), "empty random distribution being used");
    EXPECT_EQ(ErrorOf([] { RatioRandom({0.0f, 0.0f}).Choose(); }), "empty random distribution being used");

    // Removing from the middle lowers the later entries by the removed weight.
    RatioRandom three({1.0f, 2.0f, 4.0f});
    // The cumulative weights 1, 3 and 7 lose the middle weight of 2, leaving 1 and 5.
    three.Remove(1);
    ASSERT_EQ(three.GetEntries().size(), 2u);
    EXPECT_EQ(three.GetEntries()[1].cumulativeWeight, 5.0f);
    EXPECT_EQ(three.GetTotal(), 5.0f);
}
