// The mistake-eraser goodie box: buying it takes back up to the game
// settings' mistakeEraserNumMistakesToErase mistakes, counted when the
// upgrade completes, each erased from the box's centre. It is not for sale
// while there is no mistake. It re-decides every frame (its entries are safe
// to repeat).
//
// UI thread; lives in the play screen.
#pragma once

#include "Floor/PowerupReceiver.h"
#include "Floor/StandardUpgradeBox.h"

namespace Quillbeck
{
class MistakeEraserUpgradeBox : public StandardUpgradeBox, public PowerupReceiver
{
public:
    explicit MistakeEraserUpgradeBox(const std::vector<int>& costs);

    void Update(float dt) override;
    void EnterReadyForUse() override;
    void UpgradeCompleted(UpgradeBox* box, PowerupType::Value id) override;
};
} // namespace Quillbeck
