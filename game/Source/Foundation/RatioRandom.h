// Weighted random choice: picks an index of a list of ratios with chances in
// proportion to them. The customer and goods factories pick a customer type
// or a kind of goods with it.
//
// Ratios of 0 or below (and NaN) are left out: their indices are never chosen,
// and the other entries keep their own positions as indices. A distribution
// without a positive ratio cannot choose; callers test HasPositiveRatio first.
//
// Draws from the engine's quick random numbers (UI thread).
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

namespace Quillbeck
{
class RatioRandom
{
public:
    class IllegalRatioRandom : public std::runtime_error
    {
    public:
        explicit IllegalRatioRandom(const std::string& message) : std::runtime_error(message) {}
    };

    struct Entry
    {
        float cumulativeWeight; // the sum of the weights up to and including this entry
        int index;              // the position of the ratio in the list given
    };

    RatioRandom() = default;
    explicit RatioRandom(const std::vector<float>& ratios) { SetRatios(ratios); }

    // Rebuilds the distribution from ratios.
    void SetRatios(const std::vector<float>& ratios);

    // A random index, chosen with the chances of the ratios. Throws
    // IllegalRatioRandom "empty random distribution being used" when nothing
    // can be chosen.
    int Choose() const;
    // The index that the random value r in [0, total) stands for: the first
    // entry whose cumulative weight is above r. Never -1: an r at or above the
    // top (possible only through rounding) gives the last entry. Throws as
    // Choose for an empty distribution.
    int IndexFor(float r) const;

    // Takes the index out of the distribution; an index not in it changes
    // nothing. Throws IllegalRatioRandom "removing '<index>' from RatioRandom
    // distribution resulted in empty distribution" when no entry is left.
    void Remove(int index);

    // True when at least one ratio is above 0.
    static bool HasPositiveRatio(const std::vector<float>& ratios);

    const std::vector<Entry>& GetEntries() const { return m_entries; }
    float GetTotal() const { return m_total; }

private:
    std::vector<Entry> m_entries;
    float m_total = 0.0f;
};
} // namespace Quillbeck
