/*
 * A slot's entries form an ordered upgrade chain in which purchase flags are meant to fill from
 * the front. Next and purchase scan forward for the first unbought entry, while the goodie on the
 * floor is found by scanning backward for the newest bought one. Any lookup that finds nothing
 * returns the shared static None entry, so callers always get a valid reference.
 */
#include "Level/EndlessPowerupSlot.h"

namespace Quillbeck
{
const EndlessPowerup& EndlessPowerup::None()
{
    // Built once and shared; callers can compare against it with ==.
    static const EndlessPowerup none;
    return none;
}

const EndlessPowerup& EndlessPowerupSlot::GetPurchasedPowerup() const
{
    // Each entry upgrades the one before it, so the newest purchase is the goodie.
    for (auto it = m_powerups.rbegin(); it != m_powerups.rend(); ++it)
        if (it->purchased)
            return *it;
    return EndlessPowerup::None();
}

const EndlessPowerup& EndlessPowerupSlot::GetNextPowerup() const
{
    for (const EndlessPowerup& powerup : m_powerups)
        if (!powerup.purchased)
            return powerup;
    return EndlessPowerup::None();
}

const EndlessPowerup& EndlessPowerupSlot::PurchaseNextPowerup()
{
    for (EndlessPowerup& powerup : m_powerups)
        if (!powerup.purchased)
        {
            powerup.purchased = true;
            return powerup;
        }
    return EndlessPowerup::None();
}

// Only the flags are reset; the entries and the position are kept.
void EndlessPowerupSlot::ClearPurchased()
{
    for (EndlessPowerup& powerup : m_powerups)
        powerup.purchased = false;
}

void EndlessPowerupSlot::Clear()
{
    m_position = Brantle::Vector2<float>(0.0f, 0.0f);
    m_powerups.clear();
}

// Working from the end, the first purchased entry found marks everything before it as purchased
// too; for example [no, no, yes, no] becomes [yes, yes, yes, no].
void EndlessPowerupSlot::FillPurchasedBackwards()
{
    bool later = false;
    for (auto it = m_powerups.rbegin(); it != m_powerups.rend(); ++it)
    {
        if (later)
            it->purchased = true;
        later = later || it->purchased;
    }
}
} // namespace Quillbeck
