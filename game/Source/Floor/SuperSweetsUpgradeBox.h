// The superSweets goodie box: one super-sweets piece: dropped on a customer, every customer eats.
#pragma once

#include "Floor/SpecialPieceUpgradeBox.h"

namespace Quillbeck
{
class SuperSweetsUpgradeBox : public SpecialPieceUpgradeBox
{
public:
    explicit SuperSweetsUpgradeBox(const std::vector<int>& costs)
        : SpecialPieceUpgradeBox(PowerupType::SuperSweets, costs, SpecialGoodsType::SuperSweets, 0,
                                 SpecialPieceUpgradeBox::NoEvent, true)
    {
    }
};
} // namespace Quillbeck
