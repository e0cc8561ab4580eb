// A checkout place on the store floor. Its state (1-based into the
// CustomerStationState table; 0 = no cart yet) gives the cart's size and
// value. It calls the next customer from the level's line, builds her cart
// with its tray, price tag and ring-up button when she arrives, decides when
// the cart may be rung up, prices it at ring-up, and grows to its next state
// when its upgrade is bought.
//
// Rules callers rely on:
// - Everything it builds lives in the current object database: the cart is an
//   attached child of the station; the tray, ring-up button, tag holder and
//   customer are children of the cart; the price tag is a child of the tag
//   holder. Removing the cart removes them with it.
// - The pending arrival is the named task "CreateNewCustomerTask"; closing or
//   an upgrade drops it. A customer already taken from the level's count stays
//   reserved for this station until she arrives.
// - A state past the table is the level data's fault; the station then behaves
//   as at state 0 (no cart size, no customer) rather than read past the table.
//
// UI thread; lives in the play screen's object database.
#pragma once

#include "Floor/CustomerStationState.h"
#include "Floor/PowerupReceiver.h"
#include "Foundation/AnimatedSpriteObject.h"
#include "Foundation/HeldObject.h"
#include "Framework/TaskStatus.h"

namespace Quillbeck
{
class Customer;
class CustomerCart;
class CustomerTray;
class PriceTag;
class RingUpButton;
class ShapeGrid;

namespace CustomerStationStatus
{
enum Value
{
    Occupied = 0,
    Upgrading = 1,
    Waiting = 2,
    Idle = 3
};
}

class CustomerStation : public AnimatedSpriteObject,
                        public PowerupReceiver,
                        public HeldObject<CustomerStation>
{
public:
    static constexpr float Depth = 1.0f;
    // How far above the cart the customer stands.
    static constexpr float CustomerRise = 86.0f;
    // The tray's bottom above the cart's bottom.
    static constexpr float TrayLift = 17.0f;
    // Offsets from the cart's location.
    static constexpr float RingUpButtonX = 99.0f, RingUpButtonY = 9.0f;
    static constexpr float PriceTagX = 63.0f, PriceTagY = 27.0f;
    static constexpr float BigPriceTagX = 42.0f, BigPriceTagY = 30.0f;
    static constexpr float MultiplierX = 81.0f, MultiplierY = 30.0f;
    // The cart drops in from this far above its place.
    static constexpr float CartDropHeight = 30.0f;
    static constexpr float CartDropSeconds = 0.3f;
    static constexpr float CartSettleSeconds = 0.15f;
    // A station built with hasCustomer: the first arrival within [min, max).
    static constexpr float FirstArrivalMin = 0.3f;
    static constexpr float FirstArrivalMax = 1.0f;
    // The customer leaves the line this long before she reaches the station.
    static constexpr float LeaveLineLead = 1.0f;

    // stateNumber: 0 .. the table's count. hasCustomer: the first customer
    // comes within a second, else after the level's new-customer delay.
    CustomerStation(int stateNumber, bool hasCustomer);

    Brantle::InternedName GetTypeName() const override;

    // (columns, rows) of the current state; (0, 0) at state 0.
    void GetCartSize(int& columns, int& rows) const;
    bool IsOccupied() const { return m_status == CustomerStationStatus::Occupied; }
    bool CanUpgradeNow() const { return m_status != CustomerStationStatus::Occupied; }
    int GetStatus() const { return m_status; }
    int GetStateNumber() const { return m_stateNumber; }
    bool IsClosed() const { return m_closed; }
    bool HasLeftLine() const { return m_leftLine; }
    bool IsCustomerTaken() const { return m_customerTaken; }
    // The state record copied when the current customer arrived.
    const CustomerStationState& GetState() const { return m_state; }

    // Takes the next customer from the level's line and lets her arrive after
    // delay seconds (negative: the level's random delay); she leaves the line
    // a second before. Nothing when closed or when no customer is left.
    void ScheduleNewCustomer(float delay);
    // The customer arrives now, with a new cart, tray, tag and button.
    void CreateNewCustomer();
    // One state up (bigger cart from the next customer on).
    void AdvanceState();
    // No more customers; one at the station stays.
    void SetClosed();
    // Every station of the current screen closed (level or shift end).
    static void CloseAll();
    // Blinks the station's upgrade box, if it has one.
    void StartNewPowerupBlink();

    // From the tray.
    void UpdateCartState(int filledCells);
    // The ring-up rule for the customer's cart with that many cells filled
    // (needs a customer and a tray).
    bool IsCartReady(int filledCells) const;
    void OnCartFull();
    void OnPieceAddedToOpenCart();
    void JiggleCart();
    // From the customer: she left in a panic.
    void OnCustomerLeft(const Brantle::Vector2<float>& leavePoint);
    // From the ring-up button.
    void RingUp();

    // The ring-up price of the cart and its approval (without the level's own
    // approval per dollar).
    static void PriceCart(const CustomerStationState& state, bool full, bool single,
                          bool sameColorBonusInUnfilledCarts, int& dollars, float& approval);

    // PowerupReceiver.
    void UpgradeStarted(UpgradeBox* box, PowerupType::Value id) override;
    void UpgradeCompleted(UpgradeBox* box, PowerupType::Value id) override;

    CustomerCart* GetCart() const { return m_cart; }
    CustomerTray* GetTray() const { return m_tray; }
    Customer* GetCustomer() const { return m_customer; }
    RingUpButton* GetRingUpButton() const { return m_ringUpButton; }
    PriceTag* GetPriceTag() const { return m_priceTag; }
    MyMovingObject* GetTagHolder() const { return m_tagHolder; }
    AnimatedSpriteObject* GetSparkle() const { return m_sparkle; }
    UpgradeBox* GetUpgradeBox() const { return m_upgradeBox; }
    // Where the current cart stands once it has dropped in.
    const Brantle::Vector2<float>& GetCartPlace() const { return m_cartPlace; }

    void DetachAll() override;

private:
    void LeaveLine();
    void ClearCustomer();
    void UpdateAppearance();
    // The bigger-cart box priced at the next state, hanging centred under the station.
    void MakeUpgradeBox();
    // Under the station's picture of its current cart size, which grows with the state.
    void PlaceUpgradeBox();
    void ShowFullCartEffects();
    bool HasState() const;
    Brantle::TaskStatus LeaveLineTask();
    Brantle::TaskStatus CreateNewCustomerTask();

    CustomerCart* m_cart = nullptr;
    CustomerTray* m_tray = nullptr;
    RingUpButton* m_ringUpButton = nullptr;
    MyMovingObject* m_tagHolder = nullptr;
    PriceTag* m_priceTag = nullptr;
    Customer* m_customer = nullptr;
    // The bigger-cart box below the station; none at the last state.
    UpgradeBox* m_upgradeBox = nullptr;
    AnimatedSpriteObject* m_sparkle = nullptr;
    int m_status = CustomerStationStatus::Idle;
    int m_stateNumber = 0;
    bool m_leftLine = false;
    bool m_customerTaken = false;
    bool m_closed = false;
    CustomerStationState m_state;
    Brantle::Vector2<float> m_cartPlace;
};

// Registry queries over the live stations of the current screen, for the
// goods factory.
// Some station's cart holds a w x h extent either way round, or no station
// has a cart size yet.
bool ShapeSizeFitsSomeStation(int width, int height);
// The extent test passes and the grid fits the free cells of some occupied
// station's tray in some turn, or no occupied station has a free cell.
bool PieceFitsSomeCart(const ShapeGrid& grid);
} // namespace Quillbeck
