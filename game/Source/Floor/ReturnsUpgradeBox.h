// The returns goodie box: one returns piece, turned a quarter and lying still: dropped on a good, both leave
// play.
#pragma once

#include "Floor/SpecialPieceUpgradeBox.h"

namespace Quillbeck
{
class ReturnsUpgradeBox : public SpecialPieceUpgradeBox
{
public:
    explicit ReturnsUpgradeBox(const std::vector<int>& costs)
        : SpecialPieceUpgradeBox(PowerupType::Returns, costs, SpecialGoodsType::Returns, 1,
                                 SpecialPieceUpgradeBox::NoEvent, false)
    {
    }
};
} // namespace Quillbeck
