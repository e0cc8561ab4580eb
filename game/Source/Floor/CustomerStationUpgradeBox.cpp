/*
 * Sells a customer station its next cart size and keeps the level's cart-upgrade flag and tutorial
 * reminders in step with it. The base StationUpgradeBox runs the purchase states and calls the
 * Enter hooks here. Update offers the reminder events only while the box is ready for use.
 * CanStartUpgrade defers to the station, so a purchase made while the station is busy waits until
 * it is free.
 */
#include "Floor/CustomerStationUpgradeBox.h"

#include "Floor/CustomerStation.h"
#include "Framework/ObjectPtr.h"
#include "Level/QuillbeckLevel.h"
#include "Level/TutorialEventManager.h"

namespace Quillbeck
{
namespace
{
// Sets the flag on the running level; with no level object found, nothing happens.
void MarkCartUpgradeBought()
{
    if (Brantle::ObjectPtr<QuillbeckLevel> level{QuillbeckLevelName()})
        level->SetCartUpgradeBought(true);
}
} // namespace

CustomerStationUpgradeBox::CustomerStationUpgradeBox(CustomerStation* station, const std::vector<int>& costs)
    : StationUpgradeBox(PowerupType::CustomerStation, station, costs, "CustomerStationUpgradeBoxSpriteType",
                        ThumbDepthOffset),
      m_station(station)
{
}

// Midpoint of the box's bounds, used as the anchor for tutorial events. For example, bounds (100,
// 200, 60, 40) give (130, 220).
Brantle::Vector2<float> CustomerStationUpgradeBox::BoundsCentre() const
{
    const Brantle::Rect<float>& bounds = GetBounds();
    return Brantle::Vector2<float>(bounds.x + bounds.width / 2.0f, bounds.y + bounds.height / 2.0f);
}

void CustomerStationUpgradeBox::Update(float dt)
{
    // The base update runs first, so the state tested below is the one after this frame's
    // transition.
    StationUpgradeBox::Update(dt);
    if (GetState() != UpgradeBoxState::readyForUse)
        return;
    Brantle::ObjectPtr<QuillbeckLevel> level{QuillbeckLevelName()};
    // Reminders start only once ReminderCustomersLeft or fewer customers are still to come (10 to
    // come qualifies, 11 does not), and they stop for good once the upgrade is marked bought.
    if (!level || level->GetCustomersToCome() > ReminderCustomersLeft || level->WasCartUpgradeBought())
        return;
    TutorialEventManager* tutorial = TutorialEventManager::Instance();
    // All four reminder events are offered on every frame while the conditions hold; the tutorial
    // manager decides which of them, if any, it shows.
    for (int event :
         {TutorialEventType::CustomerStationNotUpgraded1, TutorialEventType::CustomerStationNotUpgraded2,
          TutorialEventType::CustomerStationNotUpgraded3, TutorialEventType::CustomerStationNotUpgraded4})
        tutorial->FireEvent(event, BoundsCentre(), GetBounds());
}

bool CustomerStationUpgradeBox::CanStartUpgrade()
{
    // A null station never allows an upgrade.
    return m_station && m_station->CanUpgradeNow();
}

void CustomerStationUpgradeBox::EnterReadyForUse()
{
    StationUpgradeBox::EnterReadyForUse();
    TutorialEventManager::Instance()->FireEvent(TutorialEventType::CartUpgradeReadyForPurchase,
                                                BoundsCentre(), GetBounds());
}

void CustomerStationUpgradeBox::EnterUpgradeComing()
{
    StationUpgradeBox::EnterUpgradeComing();
    // Both the waiting purchase (upgradeComing) and the immediate one (upgrading) mark the upgrade
    // bought, so the reminders stop whichever way the purchase goes. Setting the flag twice does
    // no harm.
    MarkCartUpgradeBought();
}

void CustomerStationUpgradeBox::EnterUpgrading()
{
    StationUpgradeBox::EnterUpgrading();
    MarkCartUpgradeBought();
}
} // namespace Quillbeck
