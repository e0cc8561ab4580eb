// Quick random numbers for delays, positions, choices and ranges, drawn from
// one process-wide 15-bit generator. It is our own linear congruential
// generator rather than the C library's rand(), whose range differs between
// platforms; the same seed gives the same values everywhere.
//
// Not thread-safe: UI thread only. The generator starts as if seeded with 1;
// the application seeds it from the calendar time at start-up.
#pragma once

#include <cstdint>

namespace Brantle
{
// Restarts the generator's sequence.
void SeedRandom(std::uint32_t seed);

// The next raw value, 0 to 32767.
int RandomRaw();
// RandomRaw() / 32768: in [0, 1), at most 32767/32768.
float RandomUnitFloat();
// RandomUnitFloat() * x.
float RandomFloatBelow(float x);
// lo + RandomFloatBelow(hi - lo).
float RandomFloatInRange(float lo, float hi);
// RandomFloatBelow(n) truncated toward zero: in [0, n) for n > 0.
int RandomIntBelow(int n);
// lo + RandomIntBelow(hi - lo): in [lo, hi) for hi > lo; lo when hi == lo.
int RandomIntInRange(int lo, int hi);
} // namespace Brantle
