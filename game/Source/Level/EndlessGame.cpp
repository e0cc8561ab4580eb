#include "Level/EndlessGame.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace Quillbeck
{
namespace
{
int SaturatedSum(std::int64_t a, std::int64_t b)
{
    const std::int64_t sum = a + b;
    return static_cast<int>(
        std::clamp<std::int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}
} // namespace

EndlessGame* EndlessGame::Instance()
{
    static EndlessGame instance;
    return &instance;
}

void EndlessGame::Reset()
{
    m_shiftNumber = 0;
    m_totalDollars = 0;
    m_upgradeCash = 0;
    m_slots.clear();
}

bool EndlessGame::HasBeltStopper() const
{
    return std::any_of(m_slots.begin(), m_slots.end(),
                       [](const EndlessPowerupSlot& slot)
                       { return slot.GetPurchasedPowerup().type == PowerupType::BeltStopper; });
}

void EndlessGame::EndShift(int dollars, int quota)
{
    m_shiftNumber = SaturatedSum(m_shiftNumber, 1);
    m_totalDollars = SaturatedSum(m_totalDollars, dollars);
    m_upgradeCash = SaturatedSum(m_upgradeCash, static_cast<std::int64_t>(dollars) - quota);
}

void ResetEndlessGame()
{
    EndlessGame::Instance()->Reset();
}
} // namespace Quillbeck
