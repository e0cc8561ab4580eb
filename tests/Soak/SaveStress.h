// The crash run's load: saves through the game's own save paths, one at a
// time in random order, so that a kill at a random moment often lands inside
// a save. Sound settings, display mode, cursor setting, level progress,
// tutorial status, the endless save, high-score tables, profiles made and
// deleted (never the current one: a person changes profiles only from the
// menus).
#pragma once

#include <cstdint>
#include <random>

namespace Soak
{
class SaveStress
{
public:
    explicit SaveStress(std::uint32_t seed) : m_random(seed) {}

    // One save of a kind drawn at random.
    void SaveOne();

private:
    std::mt19937 m_random;
    int m_profiles = 0;
};
} // namespace Soak
