#include "Base/BoostRandomNumberStream.h"

#include <cstdint>

namespace Brantle
{
BoostRandomNumberStream::BoostRandomNumberStream(int seed)
    : m_intEngine(static_cast<std::uint32_t>(seed)), m_intDistribution(0, 2147483647),
      m_floatEngine(m_intEngine), m_seed(seed)
{
}

int BoostRandomNumberStream::NextInt()
{
    return m_intDistribution(m_intEngine);
}

float BoostRandomNumberStream::NextFloat()
{
    for (;;)
    {
        // A double just below 1 can round up to 1.0f: draw again then.
        const float value = static_cast<float>(m_floatDistribution(m_floatEngine));
        if (value >= 0.0f && value < 1.0f)
            return value;
    }
}
} // namespace Brantle
