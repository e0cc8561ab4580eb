/*
 * Tests seeded random streams. Equal seeds give equal integer and float sequences. Fixed outputs
 * for seed 5489 hold the values to the same mt19937 results everywhere. Drawing integers leaves
 * the later floats unchanged. A registry maps ids to streams, with a push and pop stack choosing
 * the current one.
 */
#include "Base/RandomNumberStream.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Brantle;

TEST(RandomNumberStreamTest, SameSeedSameSequences)
{
    auto first = CreateRandomNumberStream(42);
    auto second = CreateRandomNumberStream(42);
    auto other = CreateRandomNumberStream(43);
    EXPECT_EQ(first->GetSeed(), 42);
    bool differs = false;
    for (int i = 0; i < 1000; ++i)
    {
        const int value = first->NextInt();
        ASSERT_EQ(value, second->NextInt());
        ASSERT_GE(value, 0);
        // Seed 43 only has to differ once in the 1000 draws, not at every draw.
        differs = differs || value != other->NextInt();
        const float real = first->NextFloat();
        ASSERT_EQ(real, second->NextFloat());
        ASSERT_GE(real, 0.0f);
        ASSERT_LT(real, 1.0f);
    }
    EXPECT_TRUE(differs);
}

TEST(RandomNumberStreamTest, FixedAcrossPlatforms)
{
    // mt19937 seeded with 5489 starts 3499211612, 581869302. The integer
    // distribution halves the engine's 32-bit output; the floats scale it by
    // 2^-32. A platform-defined distribution would break these.
    auto stream = CreateRandomNumberStream(5489);
    // 3499211612 halved is 1749605806 and 581869302 halved is 290934651; the floats then begin
    // again at the engine's first output, so integers and floats run on separate sequences of the
    // same seed.
    EXPECT_EQ(stream->NextInt(), 1749605806);
    EXPECT_EQ(stream->NextInt(), 290934651);
    EXPECT_FLOAT_EQ(stream->NextFloat(), static_cast<float>(3499211612.0 / 4294967296.0));
    EXPECT_FLOAT_EQ(stream->NextFloat(), static_cast<float>(581869302.0 / 4294967296.0));
}

TEST(RandomNumberStreamTest, IntegersDoNotShiftFloats)
{
    auto plain = CreateRandomNumberStream(9);
    auto drawn = CreateRandomNumberStream(9);
    for (int i = 0; i < 10; ++i)
        drawn->NextInt();
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(plain->NextFloat(), drawn->NextFloat());
}

TEST(RandomNumberStreamTest, RegistryAndStack)
{
    // Start-up makes streams for ids 0, 1 and 2 and leaves id 0 current.
    InitRandomNumberStreams();
    IRandomNumberStream* zero = FindRandomNumberStream(0);
    ASSERT_NE(zero, nullptr);
    EXPECT_NE(FindRandomNumberStream(1), nullptr);
    EXPECT_NE(FindRandomNumberStream(2), nullptr);
    EXPECT_EQ(FindRandomNumberStream(3), nullptr);
    EXPECT_EQ(CurrentRandomNumberStream(), zero);

    auto own = CreateRandomNumberStream(1);
    // The caller's stream under id 7 is pushed above stream 0; popping goes back to 0, and a
    // second unregister of 7 finds nothing.
    RegisterRandomNumberStream(7, own.get());
    PushRandomNumberStreamById(7);
    EXPECT_EQ(CurrentRandomNumberStream(), own.get());
    PopRandomNumberStream();
    EXPECT_EQ(CurrentRandomNumberStream(), zero);
    EXPECT_EQ(UnregisterRandomNumberStream(7), own.get());
    EXPECT_EQ(UnregisterRandomNumberStream(7), nullptr);

    // A stream registered over a start-up id belongs to its caller and survives shutdown.
    RegisterRandomNumberStream(1, own.get());
    // Shutdown drops the start-up streams and empties the stack, but the caller's stream now under
    // id 1 stays registered.
    ShutdownRandomNumberStreams();
    EXPECT_EQ(FindRandomNumberStream(0), nullptr);
    EXPECT_EQ(FindRandomNumberStream(1), own.get());
    EXPECT_EQ(CurrentRandomNumberStream(), nullptr);
    UnregisterRandomNumberStream(1);
    // Drawing from own after shutdown shows that shutdown left it alive.
    own->NextInt();
}
