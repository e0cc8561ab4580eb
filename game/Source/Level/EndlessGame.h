// The endless run: the shifts completed, the money taken, the cash left for
// goodies and the goodie slots of the floor, kept for the whole process and
// updated by the level at the end of every shift. Saving and loading the run
// come with the saved-run screens.
//
// UI thread; one global instance, all counters 0 and no slots at start.
#pragma once

#include "Level/EndlessPowerupSlot.h"

#include <vector>

namespace Quillbeck
{
class EndlessGame
{
public:
    static EndlessGame* Instance();

    // Counters 0, no slots.
    void Reset();
    // True when some slot's purchased entry is a belt stopper.
    bool HasBeltStopper() const;

    int GetShiftNumber() const { return m_shiftNumber; }
    void SetShiftNumber(int shiftNumber) { m_shiftNumber = shiftNumber; }
    int GetTotalDollars() const { return m_totalDollars; }
    void SetTotalDollars(int dollars) { m_totalDollars = dollars; }
    int GetUpgradeCash() const { return m_upgradeCash; }
    void SetUpgradeCash(int cash) { m_upgradeCash = cash; }

    // A shift ended with dollars taken against quota: the shift number, the
    // total and the upgrade cash (dollars - quota, possibly lowering it) move
    // on. Sums saturate at the int range.
    void EndShift(int dollars, int quota);

    std::vector<EndlessPowerupSlot>& GetSlots() { return m_slots; }
    const std::vector<EndlessPowerupSlot>& GetSlots() const { return m_slots; }

private:
    int m_shiftNumber = 0;
    int m_totalDollars = 0;
    int m_upgradeCash = 0;
    std::vector<EndlessPowerupSlot> m_slots;
};

// The same as EndlessGame::Instance()->Reset().
void ResetEndlessGame();
} // namespace Quillbeck
