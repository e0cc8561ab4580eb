// StorageStation: a shelf on the store floor where the player parks goods.
// It is the shelf's picture and the storage goodie's receiver; it owns the
// StorageUnit grid from its first state on and, while a bigger shelf can
// still be bought, a StorageStationUpgradeBox hanging under it. Buying moves
// it one state up the "StorageStationStates" table; stored goods keep their
// cells and move with the unit.
//
// Rules callers rely on:
// - Built at (0, 0) with its state 0..N (N = the number of states: full
//   size, no box); a number outside is clamped. The builder then moves it and
//   the unit, the box and the stored goods follow.
// - State 0 has no unit (nothing can be stored) and shows frame 0.
//
// UI thread; lives in the play screen's object database.
#pragma once

#include "Floor/PowerupReceiver.h"
#include "Floor/StorageStationState.h"
#include "Foundation/AnimatedSpriteObject.h"

namespace Quillbeck
{
class StorageStationUpgradeBox;
class StorageUnit;

class StorageStation : public AnimatedSpriteObject, public PowerupReceiver
{
public:
    static constexpr float Depth = 1.0f;
    static constexpr float BlinkStep = 0.25f;
    static constexpr int BlinkCount = 3;

    explicit StorageStation(int stateNumber);

    Brantle::InternedName GetTypeName() const override;
    // Shows the storage tutorial at the unit's corner (the manager shows it
    // once).
    void Update(float dt) override;
    // Forgets the unit and the box, which leave play with the station.
    void DetachAll() override;

    // One state up: the box re-tests the approval, the unit grows, the frame
    // follows; the box goes at the last state.
    void Upgrade();
    void UpgradeCompleted(UpgradeBox* box, PowerupType::Value id) override;
    // The box blinks, or the station itself when it has no box.
    void StartNewPowerupBlink();

    bool CanUpgrade() const;
    StorageStationState GetCurrentState() const;
    int GetStateNumber() const { return m_stateNumber; }
    StorageUnit* GetUnit() const { return m_unit; }
    StorageStationUpgradeBox* GetBox() const { return m_box; }

    // The station sprite's frame of a grid size; -1 for a size without one.
    static int FrameOfSize(int cellCount);

private:
    void CreateOrResizeUnit();
    void UpdateFrame();

    StorageUnit* m_unit = nullptr;
    StorageStationUpgradeBox* m_box = nullptr;
    int m_stateNumber = 0;
};
} // namespace Quillbeck
