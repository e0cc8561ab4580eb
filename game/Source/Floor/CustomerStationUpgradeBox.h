// CustomerStationUpgradeBox: the "BIGGER CART" sign under a customer station
// that sells the station's next cart size. A purchase made while a customer
// is at the station waits (upgradeComing, no price row) until she has gone.
// Buying it marks the level's cart upgrade as bought; until then, with 10 or
// fewer customers to come, it keeps reminding the player through the
// tutorial while it is affordable.
//
// UI thread; lives in the play screen's object database.
#pragma once

#include "Floor/StationUpgradeBox.h"

namespace Quillbeck
{
class CustomerStation;

class CustomerStationUpgradeBox : public StationUpgradeBox
{
public:
    static constexpr float ThumbDepthOffset = 0.02f;
    static constexpr int ReminderCustomersLeft = 10;

    // costs: the upgradeCost of every customer-station state, in table order.
    CustomerStationUpgradeBox(CustomerStation* station, const std::vector<int>& costs);

    void Update(float dt) override;
    // Only while no customer occupies the station.
    bool CanStartUpgrade() override;
    void EnterReadyForUse() override;
    void EnterUpgradeComing() override;
    void EnterUpgrading() override;

    CustomerStation* GetStation() const { return m_station; }

private:
    Brantle::Vector2<float> BoundsCentre() const;

    CustomerStation* m_station;
};
} // namespace Quillbeck
