// The endless run: the shifts completed, the money taken, the cash left for
// goodies and the goodie slots of the floor, kept for the whole process and
// updated by the level at the end of every shift. An interrupted run is kept
// in the profile's XML record "EndlessSave":
//   <EndlessGame deptIndex="0" shiftNumber="2" totalDollars="900" upgradeCash="-40">
//     <EndlessPowerupSlot x="120" y="300">
//       <EndlessPowerup type="Sweets" state="-1" cost="50" purchased="1"/>
//     </EndlessPowerupSlot>
//   </EndlessGame>
// deptIndex is the level manager's endless department. A run whose last shift
// was failed is over and is never saved again (until Reset or Load).
//
// UI thread; one global instance, all counters 0 and no slots at start.
#pragma once

#include "Level/EndlessPowerupSlot.h"
#include "Platform/FileSpec.h"

#include <cstddef>
#include <string>
#include <vector>

namespace Quillbeck
{
class EndlessGame
{
public:
    // The rows the break screen has room for; the endless level files stay
    // within it, so a run that has more was not made by the game.
    static constexpr std::size_t MaxSlots = 12;
    // Goodies one slot offers in turn.
    static constexpr std::size_t MaxPowerupsPerSlot = 16;

    static EndlessGame* Instance();

    // Counters 0, no slots, not over.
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

    // A failed shift ended the run (its score is submitted).
    void MarkOver() { m_over = true; }
    bool IsOver() const { return m_over; }

    // Writes the record to path + extension (atomically); false (logged) when
    // it could not be written. Throws the writer's FileWriteException when
    // libxml2 refuses the document.
    bool Save(const std::wstring& path, const std::wstring& extension) const;
    // Reads the record and makes its department the endless one. A record that
    // cannot be opened or is damaged (a missing or malformed value, a negative
    // shift number or total, an unknown goodie, a department the progression
    // does not have, more slots or goodies than above, a slot off the
    // 800 x 600 floor, a negative cost or a state below -1) resets the run with
    // department 0 instead and answers false.
    bool Load(const Brantle::FileSpec& spec);

private:
    int m_shiftNumber = 0;
    int m_totalDollars = 0;
    int m_upgradeCash = 0;
    std::vector<EndlessPowerupSlot> m_slots;
    bool m_over = false;
};

// The same as EndlessGame::Instance()->Reset().
void ResetEndlessGame();
// The current profile's "EndlessSave": whether it has one, reading it into the
// run (see Load; a profile without one resets the run), and writing the run
// (nothing when the run is over or there is no profile).
bool EndlessSaveExists();
void LoadEndlessSave();
void SaveEndlessSave();

// The profile record functions (see XmlRecord.h). A record Load does not take
// is set aside as "<key>.uad.bad" (then ".bad.2" and on: see
// Platform/DamagedFile.h; logged), never deleted without a copy: one that
// cannot be set aside is held (UserAccount::HoldRecord), so the run is not
// saved over it nor is it deleted that session.
void SaveStatus(const std::wstring& folder, const std::wstring& key, EndlessGame& run);
void LoadStatus(const std::wstring& folder, const std::wstring& key, EndlessGame& run);
} // namespace Quillbeck
