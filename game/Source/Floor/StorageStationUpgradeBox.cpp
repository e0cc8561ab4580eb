/*
 * Fixes the storage goodie type, the storage sign's sprite type and a 0.05 price-row depth offset
 * for the station box.
 */
#include "Floor/StorageStationUpgradeBox.h"

#include "Floor/StorageStation.h"

namespace Quillbeck
{
StorageStationUpgradeBox::StorageStationUpgradeBox(StorageStation* station, const std::vector<int>& costs)
    : StationUpgradeBox(PowerupType::StorageStation, station, costs, "StorageStationUpgradeBoxSpriteType",
                        ThumbDepthOffset)
{
}
} // namespace Quillbeck
