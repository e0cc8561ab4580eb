// AdUpgradeBox: the standard goodie box that sells adverts for its ad sign
// (its receiver). It adds the tutorial's "AdReadyForPurchase" whenever it
// becomes affordable.
//
// UI thread; lives in the play screen's object database.
#pragma once

#include "Floor/StandardUpgradeBox.h"

#include <vector>

namespace Quillbeck
{
class AdBar;

class AdUpgradeBox : public StandardUpgradeBox
{
public:
    AdUpgradeBox(AdBar* bar, const std::vector<int>& costs);

    void EnterReadyForUse() override;
};
} // namespace Quillbeck
