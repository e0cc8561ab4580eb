// The cartWrapper goodie box: one cart-wrapper piece: dropped on a cart, every good in it turns Wild.
#pragma once

#include "Floor/SpecialPieceUpgradeBox.h"
#include "Level/TutorialEventManager.h"

namespace Quillbeck
{
class CartWrapperUpgradeBox : public SpecialPieceUpgradeBox
{
public:
    explicit CartWrapperUpgradeBox(const std::vector<int>& costs)
        : SpecialPieceUpgradeBox(PowerupType::CartWrapper, costs, SpecialGoodsType::CartWrapper, 0,
                                 TutorialEventType::CartWrapperReadyForPurchase, true)
    {
    }
};
} // namespace Quillbeck
