#include "Floor/StorageStationUpgradeBox.h"

#include "Floor/StorageStation.h"

namespace Quillbeck {
StorageStationUpgradeBox::StorageStationUpgradeBox(
    StorageStation *station, const std::vector<int> &costs)
    : StationUpgradeBox(PowerupType::StorageStation, station, costs,
                        "StorageStationUpgradeBoxSpriteType",
                        ThumbDepthOffset) {}

Brantle::InternedName StorageStationUpgradeBox::GetTypeName() const {
  static const Brantle::InternedName name("StorageStationUpgradeBox");
  return name;
}
} // namespace Quillbeck
