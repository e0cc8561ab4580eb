// The clock-stop goodie box (endless shifts): buying it freezes the shift
// clock for the game settings' clockFreezeLength, the clock's stopper effect
// starting at the box. It is not for sale while the clock is frozen; from the
// first frame after the freeze it sells at its next price. It re-decides every
// frame (its entries are safe to repeat).
//
// UI thread; lives in the play screen.
#pragma once

#include "Floor/PowerupReceiver.h"
#include "Floor/StandardUpgradeBox.h"

namespace Quillbeck
{
class ClockStopUpgradeBox : public StandardUpgradeBox, public PowerupReceiver
{
public:
    explicit ClockStopUpgradeBox(const std::vector<int>& costs);

    void Update(float dt) override;
    void EnterReadyForUse() override;
    void UpgradeCompleted(UpgradeBox* box, PowerupType::Value id) override;
};
} // namespace Quillbeck
