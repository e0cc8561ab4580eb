// The wrappingPaper goodie box: one wrapping-paper piece: dropped on a good, the good turns Wild.
#pragma once

#include "Floor/SpecialPieceUpgradeBox.h"
#include "Level/TutorialEventManager.h"

namespace Quillbeck
{
class WrappingPaperUpgradeBox : public SpecialPieceUpgradeBox
{
public:
    explicit WrappingPaperUpgradeBox(const std::vector<int>& costs)
        : SpecialPieceUpgradeBox(PowerupType::WrappingPaper, costs, SpecialGoodsType::WrappingPaper, 0,
                                 TutorialEventType::WrappingPaperReadyForPurchase, true)
    {
    }
};
} // namespace Quillbeck
