// The sweets goodie box: one sweets piece: dropped on a customer, who eats it.
#pragma once

#include "Floor/SpecialPieceUpgradeBox.h"
#include "Level/TutorialEventManager.h"

namespace Quillbeck
{
class SweetsUpgradeBox : public SpecialPieceUpgradeBox
{
public:
    explicit SweetsUpgradeBox(const std::vector<int>& costs)
        : SpecialPieceUpgradeBox(PowerupType::Sweets, costs, SpecialGoodsType::Sweets, 0,
                                 TutorialEventType::SweetsReadyForPurchase, true)
    {
    }
};
} // namespace Quillbeck
