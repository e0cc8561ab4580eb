// StorageStationUpgradeBox: the "STORAGE" sign under a storage station that
// sells the shelf's next size. It starts its upgrade at once; the station,
// its receiver, grows when the upgrade completes.
//
// UI thread; lives in the play screen's object database.
#pragma once

#include "Floor/StationUpgradeBox.h"

namespace Quillbeck
{
class StorageStation;

class StorageStationUpgradeBox : public StationUpgradeBox
{
public:
    static constexpr float ThumbDepthOffset = 0.05f;

    // costs: the upgradeCost of every storage state, in table order.
    StorageStationUpgradeBox(StorageStation* station, const std::vector<int>& costs);

};
} // namespace Quillbeck
