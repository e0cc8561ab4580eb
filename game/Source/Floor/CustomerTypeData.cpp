/*
 * Picks random spans and ad-dependent request chances from a customer type's settings.
 */
#include "Floor/CustomerTypeData.h"

#include "Base/Random.h"

#include <algorithm>

namespace Quillbeck
{
float FloatRange::Random() const
{
    // An empty or reversed span gives its min: for example, {3, 2} always gives 3.
    return max > min ? Brantle::RandomFloatInRange(min, max) : min;
}

float CustomerTypeData::RequestChanceFor(int ads) const
{
    if (requestChance.empty())
        return 0.0f;
    const int last = static_cast<int>(requestChance.size()) - 1;
    // The ad count is clamped into the list: with 3 entries, 5 ads read entry 2 and -1 reads entry
    // 0.
    return requestChance[static_cast<std::size_t>(std::clamp(ads, 0, last))];
}
} // namespace Quillbeck
