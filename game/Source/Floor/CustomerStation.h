// A checkout place on the store floor: it calls the next customer from the
// level's line, builds her cart and tray and the customer herself, and clears
// them when she leaves. So far it does what the customers need (cart size,
// the customer-left report, the cart and tray they ask for); states from the
// settings, ring-up, upgrades and the cart's looks come with the stations.
//
// UI thread; lives in the play screen's object database.
#pragma once

#include "Foundation/AnimatedSpriteObject.h"
#include "Foundation/HeldObject.h"
#include "Framework/TaskStatus.h"

namespace Quillbeck
{
class Customer;
class CustomerCart;
class CustomerTray;

class CustomerStation : public AnimatedSpriteObject, public HeldObject<CustomerStation>
{
public:
    static constexpr float Depth = 1.0f;
    // How far above the cart the customer stands.
    static constexpr float CustomerRise = 86.0f;

    // A station whose carts hold columns x rows cells.
    CustomerStation(int columns, int rows);

    Brantle::InternedName GetTypeName() const override;

    // (columns, rows) of the cart.
    void GetCartSize(int& columns, int& rows) const;
    bool IsOccupied() const { return m_customer != nullptr; }

    // Takes the next customer from the level's line and lets her arrive after
    // delay seconds (negative: the level's random delay). Nothing when closed
    // or when no customer is left to come.
    void ScheduleNewCustomer(float delay);
    // The customer arrives now, with a new cart and tray.
    void CreateNewCustomer();
    // The customer left in a panic: a mistake, and the next one is called.
    void OnCustomerLeft(const Brantle::Vector2<float>& leavePoint);
    // From the tray.
    void OnCartFull();
    void OnPieceAddedToOpenCart();
    void UpdateCartState(int filledCells);
    void JiggleCart();
    // No more customers; one at the station stays.
    void SetClosed();
    // Every station of the current screen closed (the level's end).
    static void CloseAll();

    CustomerCart* GetCart() const { return m_cart; }
    CustomerTray* GetTray() const { return m_tray; }
    Customer* GetCustomer() const { return m_customer; }

private:
    void LeaveLine();
    void ClearCustomer();
    Brantle::TaskStatus LeaveLineTask();
    Brantle::TaskStatus CreateNewCustomerTask();

    CustomerCart* m_cart = nullptr;
    CustomerTray* m_tray = nullptr;
    Customer* m_customer = nullptr;
    int m_columns;
    int m_rows;
    bool m_leftLine = false;
    bool m_customerTaken = false;
    bool m_closed = false;
};
} // namespace Quillbeck
