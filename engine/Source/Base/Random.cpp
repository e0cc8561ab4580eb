#include "Base/Random.h"

namespace Brantle
{
namespace
{
std::uint32_t g_state = 1;
}

void SeedRandom(std::uint32_t seed)
{
    g_state = seed;
}

int RandomRaw()
{
    // The classic 15-bit congruential generator: the high bits of the state
    // have the longest period.
    g_state = g_state * 214013u + 2531011u;
    return static_cast<int>((g_state >> 16) & 0x7FFFu);
}

float RandomUnitFloat()
{
    return static_cast<float>(RandomRaw() / 32768.0);
}

float RandomFloatBelow(float x)
{
    return RandomUnitFloat() * x;
}

float RandomFloatInRange(float lo, float hi)
{
    return lo + RandomFloatBelow(hi - lo);
}

int RandomIntBelow(int n)
{
    return static_cast<int>(RandomFloatBelow(static_cast<float>(n)));
}

int RandomIntInRange(int lo, int hi)
{
    // The span is taken in 64 bits so that wide ranges cannot overflow.
    const std::int64_t span = static_cast<std::int64_t>(hi) - lo;
    return static_cast<int>(lo + static_cast<std::int64_t>(RandomFloatBelow(static_cast<float>(span))));
}
} // namespace Brantle
