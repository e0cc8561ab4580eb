// A random-number stream over boost's Mersenne twister and distributions,
// whose output is fixed by the library rather than by the platform. Made
// through CreateRandomNumberStream (Base/RandomNumberStream.h).
#pragma once

#include "Base/RandomNumberStream.h"

#include <boost/random/mersenne_twister.hpp>
#include <boost/random/uniform_01.hpp>
#include <boost/random/uniform_int_distribution.hpp>

namespace Brantle
{
class BoostRandomNumberStream : public IRandomNumberStream
{
public:
    explicit BoostRandomNumberStream(int seed);

    int GetSeed() const override { return m_seed; }
    int NextInt() override;
    float NextFloat() override;

private:
    boost::random::mt19937 m_intEngine;
    boost::random::uniform_int_distribution<int> m_intDistribution;
    // A copy of the engine taken right after seeding, so that drawing
    // integers never shifts the float sequence.
    boost::random::mt19937 m_floatEngine;
    boost::random::uniform_01<double> m_floatDistribution;
    int m_seed;
};
} // namespace Brantle
