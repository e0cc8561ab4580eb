// A place on the endless floor where goodies can be bought: its position and
// the goodies offered there one after another, in order.
#pragma once

#include "Base/Vector2.h"
#include "Level/EndlessPowerup.h"

#include <vector>

namespace Quillbeck
{
class EndlessPowerupSlot
{
public:
    EndlessPowerupSlot() = default;
    explicit EndlessPowerupSlot(const Brantle::Vector2<float>& position) : m_position(position) {}

    // The last purchased entry (the goodie on the floor), else EndlessPowerup::None().
    const EndlessPowerup& GetPurchasedPowerup() const;
    // The first entry not purchased, else EndlessPowerup::None().
    const EndlessPowerup& GetNextPowerup() const;
    // Marks the first entry not purchased as purchased and returns it; the
    // "none" entry (and no change) when everything is bought.
    const EndlessPowerup& PurchaseNextPowerup();
    void ClearPurchased();
    // Position (0, 0) and no entries.
    void Clear();
    // Every entry before a purchased one is purchased too (a slot sells its
    // goodies in order, so a later purchase implies the earlier ones).
    void FillPurchasedBackwards();

    void AddPowerup(const EndlessPowerup& powerup) { m_powerups.push_back(powerup); }
    const Brantle::Vector2<float>& GetPosition() const { return m_position; }
    const std::vector<EndlessPowerup>& GetPowerups() const { return m_powerups; }

private:
    Brantle::Vector2<float> m_position{0.0f, 0.0f};
    std::vector<EndlessPowerup> m_powerups;
};
} // namespace Quillbeck
