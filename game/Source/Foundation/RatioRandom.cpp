/*
 * Keeps the weights as a running cumulative sum, so a draw in [0, total) maps to an index by a
 * linear scan; Remove shifts the later sums down to close the gap.
 */
#include "Foundation/RatioRandom.h"

#include "Base/Random.h"

namespace Quillbeck
{
void RatioRandom::SetRatios(const std::vector<float>& ratios)
{
    m_entries.clear();
    m_total = 0.0f;
    for (std::size_t i = 0; i < ratios.size(); ++i)
    {
        const float ratio = ratios[i];
        // Written as a negated test so that NaN, which fails every comparison, is skipped along
        // with the non-positive ratios.
        if (!(ratio > 0.0f))
            continue;
        // Example: ratios {2, 0, 3} give the entries (2, index 0) and (5, index 2), with a total
        // of 5.
        m_entries.push_back({m_total + ratio, static_cast<int>(i)});
        m_total += ratio;
    }
}

int RatioRandom::Choose() const
{
    if (m_entries.empty())
        throw IllegalRatioRandom("empty random distribution being used");
    return IndexFor(Brantle::RandomFloatInRange(0.0f, m_total));
}

int RatioRandom::IndexFor(float r) const
{
    if (m_entries.empty())
        throw IllegalRatioRandom("empty random distribution being used");
    for (const Entry& entry : m_entries)
        if (entry.cumulativeWeight > r)
            return entry.index;
    return m_entries.back().index;
}

void RatioRandom::Remove(int index)
{
    float previous = 0.0f;
    float removedWeight = 0.0f;
    bool removed = false;
    for (auto entry = m_entries.begin(); entry != m_entries.end();)
    {
        if (removed)
        {
            entry->cumulativeWeight -= removedWeight;
            ++entry;
        }
        else if (entry->index == index)
        {
            // The removed entry's own weight is its cumulative sum minus the previous one's, and
            // every later sum loses it.
            removedWeight = entry->cumulativeWeight - previous;
            entry = m_entries.erase(entry);
            removed = true;
        }
        else
        {
            previous = entry->cumulativeWeight;
            ++entry;
        }
    }
    if (m_entries.empty())
    {
        m_total = 0.0f;
        throw IllegalRatioRandom("removing '" + std::to_string(index) +
                                 "' from RatioRandom distribution resulted in empty distribution");
    }
    m_total = m_entries.back().cumulativeWeight;
}

bool RatioRandom::HasPositiveRatio(const std::vector<float>& ratios)
{
    for (float ratio : ratios)
        if (ratio > 0.0f)
            return true;
    return false;
}
} // namespace Quillbeck
