// Customer stations on the first career level: when the next customer
// arrives, when a cart may be rung up, what a ring-up pays, a customer leaving
// in a panic, closing, and the stations' answers to the goods factory.
#include "Game/Floor/BoxFixtures.h"
#include "Game/Floor/CustomerFixtures.h"

#include "Base/Random.h"
#include "Floor/CustomerCart.h"
#include "Floor/FlyingDollar.h"
#include "Floor/GamePieceFactory.h"
#include "Floor/PriceTag.h"
#include "Floor/RingUpButton.h"
#include "Level/ApprovalMeter.h"
#include "Level/DollarMeter.h"
#include "Level/MistakeNotice.h"

#include <cmath>
#include <functional>
#include <utility>

using namespace CustomerFloor;

namespace
{
// Puts the station table back after a test changed it.
class StateTableGuard
{
public:
    // Copies the current station state table on construction and writes it back on destruction.
    StateTableGuard() : m_saved(CustomerStationState::GetTable()) {}
    ~StateTableGuard() { CustomerStationState::SetTable(m_saved); }
    // Copying is disabled, so each saved table is restored by one guard only.
    StateTableGuard(const StateTableGuard&) = delete;
    StateTableGuard& operator=(const StateTableGuard&) = delete;

private:
    std::vector<CustomerStationState> m_saved;
};

// Builds a state with fixed bonuses: 5 dollars for a full cart and 8 for one colour, plus the
// approval values. Base dollars default to 10, so a full 2 x 2 cart of one colour pays 10 + 5 + 8
// = 23.
CustomerStationState State(int columns, int rows, int readySquares, int baseDollars = 10)
{
    CustomerStationState s;
    s.columns = columns;
    s.rows = rows;
    s.readyStateSquares = readySquares;
    s.baseDollars = baseDollars;
    s.fullContainerDollars = 5;
    s.sameColorDollars = 8;
    s.ringUpApprovalBase = 0.2f;
    s.ringUpApprovalPerDollar = 0.01f;
    s.ringUpApprovalFullCartBonus = 0.3f;
    s.ringUpApprovalFullCartSameColorBonus = 0.5f;
    return s;
}

class CustomerStationTest : public FloorFixture
{
protected:
    // Only the test's own stations: any the level's layout built go first.
    void SetUp() override
    {
        FloorFixture::SetUp();
        // If the base SetUp failed fatally, there is no level to clear.
        if (HasFatalFailure())
            return;
        // Each station the layout built is closed before removal, so none of them schedules
        // another customer.
        for (CustomerStation* station : CustomerStation::CurrentRegistry())
        {
            station->SetClosed();
            station->Remove();
        }
        // One step after the removals, before the test adds its own stations.
        harness.Step();
    }

    // A station of the first state with its customer at it now.
    CustomerStation* StationWithCustomer(const CustomerStationState& state, float x = 300, float y = 300)
    {
        // The table is replaced by this single state, which the StateTableGuard member restores
        // later. The station is then built with the same cart size.
        CustomerStationState::SetTable({state});
        return AddStation(x, y, state.columns, state.rows);
    }

    // A player's drop of a 1x1 good of colour into cell (column, row).
    static GamePiece* Drop(CustomerStation* station, int colour, int column, int row)
    {
        CustomerTray* tray = station->GetTray();
        GamePiece* piece = AddPiece(ShapeType::Shape1x1, colour, 0, 0);
        // The piece is placed on the cell, and must be acceptable there, before it is dropped in.
        piece->SetLocation(tray->CellLocation(column, row));
        EXPECT_TRUE(tray->CanAccept(piece));
        piece->DropInto(tray, true);
        return piece;
    }

    // Steps until done() holds; the number of steps taken, or -1 after limit.
    int StepsUntil(const std::function<bool()>& done, int limit = 1000)
    {
        // done() is checked before each step, so an already true condition returns 0. At 50 steps
        // a second, the default limit of 1000 covers about 20 s. A condition that turns true only
        // on the step taken when steps equals the limit still returns -1.
        for (int steps = 0; steps <= limit; ++steps)
        {
            if (done())
                return steps;
            harness.Step();
        }
        return -1;
    }

    // Destroyed with the fixture, after TearDown, so every change a test makes to the table is
    // undone.
    StateTableGuard table;
};

TEST_F(CustomerStationTest, TheCustomerLeavesTheLineASecondBeforeSheArrives)
{
    struct Case
    {
        float delay;
        float leavesLineAt;
    };
    // She leaves the line at the delay minus one second, never earlier than now. A 3 s delay means
    // leaving at 2 s; delays of 1 s and 0.5 s mean leaving at once.
    const Case cases[] = {{3.0f, 2.0f}, {1.0f, 0.0f}, {0.5f, 0.0f}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.delay);
        auto* station = new CustomerStation(1, false);
        Screen()->AddObject(station);
        station->SetLocation(Vector2<float>(300, 300));
        const int toCome = Level()->GetCustomersToCome();
        station->ScheduleNewCustomer(c.delay);
        EXPECT_EQ(station->GetStatus(), CustomerStationStatus::Waiting);
        // She was taken from the count when the station was built, once.
        EXPECT_EQ(Level()->GetCustomersToCome(), toCome);

        const int leftLine = StepsUntil([&] { return station->HasLeftLine(); });
        // Counted from the step she left the line, so the two counts add up to the whole delay.
        // For a 3 s delay that is about 100 + 50 = 150 steps.
        const int arrived = StepsUntil([&] { return station->IsOccupied(); });
        // Within two updates: each step of a task sequence may start an update late.
        EXPECT_NEAR(leftLine, c.leavesLineAt * 50.0f, 2.0f);
        EXPECT_NEAR(leftLine + arrived, c.delay * 50.0f, 2.0f);
        // Once she is at the station, both the left-line flag and the reservation flag are
        // cleared.
        EXPECT_FALSE(station->HasLeftLine());
        EXPECT_FALSE(station->IsCustomerTaken());
        // The station is closed before she is sent away, so no next customer is scheduled for it,
        // and one step lets her go.
        station->SetClosed();
        station->GetCustomer()->Leave();
        harness.Step();
    }
}

TEST_F(CustomerStationTest, ClosingCancelsAScheduledArrival)
{
    auto* station = new CustomerStation(1, false);
    Screen()->AddObject(station);
    station->SetLocation(Vector2<float>(300, 300));
    const int toCome = Level()->GetCustomersToCome();
    // The arrival is scheduled for 2 s and then cancelled by closing. The 3 s run goes past the
    // time she would have arrived.
    station->ScheduleNewCustomer(2.0f);
    station->SetClosed();
    harness.StepSeconds(3.0f);
    EXPECT_FALSE(station->IsOccupied());
    EXPECT_FALSE(station->HasLeftLine());
    EXPECT_EQ(Customer::CurrentRegistry().size(), 0u);
    // Her place in the count is not given back.
    EXPECT_EQ(Level()->GetCustomersToCome(), toCome);
    // A closed station ignores even a new arrival scheduled with no delay.
    station->ScheduleNewCustomer(0.0f);
    harness.Step();
    EXPECT_FALSE(station->IsOccupied());
}

TEST_F(CustomerStationTest, StateZeroTakesNoCustomer)
{
    const int toCome = Level()->GetCustomersToCome();
    // A state-0 station has no cart, takes nothing from the customer count and stays Idle, yet it
    // may be upgraded.
    auto* station = new CustomerStation(0, true);
    Screen()->AddObject(station);
    harness.StepSeconds(2.0f);
    EXPECT_EQ(Level()->GetCustomersToCome(), toCome);
    EXPECT_EQ(station->GetStatus(), CustomerStationStatus::Idle);
    int columns = -1, rows = -1;
    station->GetCartSize(columns, rows);
    EXPECT_EQ(columns, 0);
    EXPECT_EQ(rows, 0);
    EXPECT_TRUE(station->CanUpgradeNow());

    // Its first upgrade gives it a cart and calls a customer.
    station->UpgradeStarted(nullptr, PowerupType::CustomerStation);
    EXPECT_EQ(station->GetStatus(), CustomerStationStatus::Upgrading);
    station->UpgradeCompleted(nullptr, PowerupType::CustomerStation);
    EXPECT_EQ(station->GetStateNumber(), 1);
    EXPECT_EQ(station->GetStatus(), CustomerStationStatus::Waiting);
    EXPECT_EQ(Level()->GetCustomersToCome(), toCome - 1);
}

TEST_F(CustomerStationTest, TheCartIsReadyByItsSquaresAndTheCustomersNeeds)
{
    constexpr int Blue = ShapeColor::Blue;
    constexpr int Red = ShapeColor::Red;
    struct Case
    {
        const char* name;
        int readySquares;
        bool needsFull, needsSameColour;
        std::vector<int> colours; // dropped into the 2x2 cells in order
        bool ready;
    };
    // A cart is ready when it holds at least readySquares goods. A customer who needs it full also
    // needs every cell filled, and one who needs one colour needs it full of one colour. For
    // example, a half cart of one colour is not enough, even with 2 squares.
    const Case cases[] = {
        {"empty, no squares needed", 0, false, false, {}, true},
        {"needs full, empty, no squares needed", 0, true, false, {}, false},
        {"needs one colour, empty, no squares needed", 0, false, true, {}, false},
        {"needs full, full, no squares needed", 0, true, false, {Blue, Red, Blue, Red}, true},
        {"below the squares", 2, false, false, {Blue}, false},
        {"at the squares", 2, false, false, {Blue, Red}, true},
        {"needs full, three of four", 2, true, false, {Blue, Red, Blue}, false},
        {"needs full, full mixed", 2, true, false, {Blue, Red, Blue, Red}, true},
        {"needs one colour, full mixed", 2, false, true, {Blue, Red, Blue, Red}, false},
        {"needs one colour, half of one colour", 2, false, true, {Blue, Blue}, false},
        {"needs one colour, full of one colour", 2, false, true, {Blue, Blue, Blue, Blue}, true},
        {"needs both, full of one colour", 2, true, true, {Blue, Blue, Blue, Blue}, true},
        {"all squares", 4, false, false, {Blue, Red, Blue}, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The customer type's requirements are set before the station builds its customer.
        Type().fullCartRingupRequirement = c.needsFull;
        Type().sameColorRingupRequirement = c.needsSameColour;
        CustomerStation* station = StationWithCustomer(State(2, 2, c.readySquares));
        ASSERT_NE(station->GetCustomer(), nullptr);
        // On arrival, before any drop, the same rule holds for the empty cart.
        EXPECT_EQ(station->GetRingUpButton()->IsEnabled(),
                  c.readySquares == 0 && !c.needsFull && !c.needsSameColour);
        for (std::size_t i = 0; i < c.colours.size(); ++i)
            Drop(station, c.colours[i], static_cast<int>(i % 2), static_cast<int>(i / 2));
        // The cart state is updated with the number of goods dropped.
        station->UpdateCartState(static_cast<int>(c.colours.size()));
        RingUpButton* button = station->GetRingUpButton();
        // The button's enabled state and visibility, and the customer's face, all follow the same
        // readiness.
        EXPECT_EQ(button->IsEnabled(), c.ready);
        EXPECT_EQ(button->IsVisible(), c.ready);
        EXPECT_EQ(station->GetCustomer()->GetFace(), c.ready ? CustomerFace::Happy : CustomerFace::Grumpy);
        // Each case closes and removes its station, then steps once, so the next case starts with
        // no station.
        station->SetClosed();
        station->Remove();
        harness.Step();
    }
}

// Patience 10 s. The cart turning ready grants 0.8 of it, the first time
// only; the full cart blisses her for (2 - 1) x 10 s.
TEST_F(CustomerStationTest, ReadyAndFullCartsEachGrantPatienceOnce)
{
    Type().readyCartPatientTimeMultiplier = 0.8f;
    Type().fullCartPatientTimeMultiplier = 2.0f;
    Type().fullCartRingupRequirement = false;
    Type().sameColorRingupRequirement = false;
    CustomerStation* station = StationWithCustomer(State(2, 2, 2));
    Customer* customer = station->GetCustomer();
    ASSERT_NE(customer, nullptr);
    // The seconds of patience left: the customer's deadline minus her clock.
    const auto left = [customer] { return customer->GetDeadline() - customer->GetClock(); };
    struct Case
    {
        const char* what;
        float wait; // seconds before the drop
        int mood;
        float left; // seconds of patience left after it
    };
    // Tracing the cases: 2 s pass, leaving 8, and the first good does not make the cart ready.
    // Another 2 s leave 6; the second good makes it ready and adds 0.8 x 10 = 8 s, so 8 are left.
    // After 3 s, 5 are left, and being ready again adds nothing. After 1 s, 4 are left; the full
    // cart blisses her with 10 s.
    const Case drops[] = {
        {"not ready yet", 2.0f, CustomerMood::Patient, 8.0f},
        {"turns ready", 2.0f, CustomerMood::Patient, 8.0f},
        {"ready again", 3.0f, CustomerMood::Patient, 5.0f},
        {"full", 1.0f, CustomerMood::Blissed, 10.0f},
    };
    for (int i = 0; i < 4; ++i)
    {
        SCOPED_TRACE(drops[i].what);
        harness.StepSeconds(drops[i].wait);
        Drop(station, ShapeColor::Blue, i % 2, i / 2);
        EXPECT_EQ(customer->GetMood(), drops[i].mood);
        // A tolerance of 0.03 s covers about one and a half steps of 0.02 s.
        EXPECT_NEAR(left(), drops[i].left, 0.03f);
    }
    // Nothing more comes of the full cart as time goes on.
    harness.StepSeconds(2.0f);
    // The bliss time counts down like patience, 10 minus 2 leaving 8, and it is not granted again.
    EXPECT_NEAR(left(), 8.0f, 0.03f);
    EXPECT_EQ(customer->GetMood(), CustomerMood::Blissed);
}

TEST_F(CustomerStationTest, RingUpPricesTheCart)
{
    const CustomerStationState state = State(2, 2, 0);
    struct Case
    {
        const char* name;
        bool full, single, bonusInUnfilled;
        int dollars;
        float approval;
    };
    // Dollars are the base 10, plus 5 if the cart is full, plus 8 if it is one colour and either
    // full or in a level with unfilled-cart bonuses. Approval is 0.2, plus 0.3 when full, plus 0.5
    // when the colour bonus is paid, plus 0.01 per dollar. For example, half of one colour with
    // the bonus gives 18 dollars and 0.2 + 0.5 + 0.18 = 0.88.
    const Case cases[] = {
        // The worked example: 10 + 5 + 8 dollars, 0.2 + 0.3 + 0.5 + 23 x 0.01 approval.
        {"full of one colour", true, true, false, 23, 1.23f},
        {"full and mixed", true, false, false, 15, 0.65f},
        {"half of one colour", false, true, false, 10, 0.3f},
        {"half of one colour, bonus in unfilled carts", false, true, true, 18, 0.88f},
        {"full of one colour, bonus in unfilled carts", true, true, true, 23, 1.23f},
        {"half and mixed", false, false, true, 10, 0.3f},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        int dollars = 0;
        float approval = 0.0f;
        // PriceCart needs no station; it prices from the state and the three flags into dollars
        // and approval.
        CustomerStation::PriceCart(state, c.full, c.single, c.bonusInUnfilled, dollars, approval);
        EXPECT_EQ(dollars, c.dollars);
        EXPECT_NEAR(approval, c.approval, 1e-5f);
    }
}

// A full cart of one colour pays the worked example, and the level adds its
// own approval per dollar; the cart goes and the next customer is called.
TEST_F(CustomerStationTest, RingUpPaysTheLevelAndCallsTheNext)
{
    CustomerStation* station = StationWithCustomer(State(2, 2, 2));
    // Four green goods fill the 2 x 2 cart with one colour.
    for (int i = 0; i < 4; ++i)
        Drop(station, ShapeColor::Green, i % 2, i / 2);
    station->UpdateCartState(4);
    auto* meter = harness.FindAs<ApprovalMeter>("ApprovalMeter");
    ASSERT_NE(meter, nullptr);
    const float approvalBefore = meter->GetApproval();
    const int dollarsBefore = Level()->GetDollars();
    const int fullSame = Level()->GetFullCartsSameColor();
    const int done = Level()->GetCustomersDone();
    const int toCome = Level()->GetCustomersToCome();

    station->RingUp();
    EXPECT_EQ(Level()->GetDollars(), dollarsBefore + 23);
    const float levelPerDollar = Level()->GetGameSettings().approvalPerDollar;
    // The meter also gains the level's own approval per dollar, 23 times over, and is capped at
    // its maximum.
    EXPECT_NEAR(meter->GetApproval(),
                std::min(meter->GetMaxApproval(), approvalBefore + 1.23f + 23 * levelPerDollar), 1e-4f);
    EXPECT_EQ(Level()->GetFullCartsSameColor(), fullSame + 1);
    EXPECT_EQ(Level()->GetCustomersDone(), done + 1);
    EXPECT_EQ(CountSound("SFX_RingUpFullCartSameColor"), 1);
    // The cart is gone, the station waits again, and the next customer is reserved from the count.
    EXPECT_EQ(station->GetCart(), nullptr);
    EXPECT_EQ(station->GetStatus(), CustomerStationStatus::Waiting);
    EXPECT_EQ(Level()->GetCustomersToCome(), toCome - 1);
}

// An empty cart is no single-coloured one: it earns its base price only,
// even where unfilled carts of one colour earn the colour bonus.
TEST_F(CustomerStationTest, AnEmptyCartIsPaidItsBaseOnly)
{
    // A state needing 0 squares makes the empty cart ready as soon as she arrives.
    CustomerStation* station = StationWithCustomer(State(2, 2, 0));
    ASSERT_TRUE(station->GetRingUpButton()->IsEnabled());
    const int dollarsBefore = Level()->GetDollars();
    station->RingUp();
    EXPECT_EQ(Level()->GetDollars(), dollarsBefore + 10);
    // The plain ring-up sound plays, not the one for a full cart of one colour.
    EXPECT_EQ(CountSound("SFX_RingUp"), 1);
}

// The same where unfilled carts of one colour earn the colour bonus: a small
// level whose one station state (2 x 2, base 20, colour bonus 12) needs no squares.
using UnfilledCartBonusTest = BoxTest::BoxLevelTest;

TEST_F(UnfilledCartBonusTest, AnEmptyCartIsPaidItsBaseOnly)
{
    LevelTest::GlobalSettings global = Settings({{"sameColorBonusInUnfilledCarts", "1"}});
    const std::string squares = "readyStateSquares=\"2\"";
    // Only the first readyStateSquares="2" in the station states is changed to 0. The base
    // settings must contain that text, because find would otherwise return npos and replace would
    // fail.
    global.stationStates.replace(global.stationStates.find(squares), squares.size(),
                                 "readyStateSquares=\"0\"");
    Start(global);
    ASSERT_TRUE(level->GetSameColorBonusInUnfilledCarts());
    struct Case
    {
        int goods; // blue 1x1 goods in the cart
        int paid;
    };
    // An empty cart is paid the base of 20 only. One blue good counts as an unfilled cart of one
    // colour and is paid 20 + 12 = 32.
    for (const Case c : {Case{0, 20}, Case{1, 32}})
    {
        SCOPED_TRACE(c.goods);
        auto* station = Place(new CustomerStation(1, false));
        // The customer is created at once instead of being scheduled.
        station->CreateNewCustomer();
        ASSERT_NE(station->GetCustomer(), nullptr);
        harness->StepSeconds(0.5f);
        for (int i = 0; i < c.goods; ++i)
        {
            GamePiece* good =
                GamePieceFactory::Instance()->MakePieceAndAdd(ShapeColor::Blue, ShapeType::Shape1x1, 0);
            // Goods go along the first row, one per column.
            good->SetLocation(station->GetTray()->CellLocation(i, 0));
            good->DropInto(station->GetTray(), true);
        }
        ASSERT_TRUE(station->GetRingUpButton()->IsEnabled());
        const int before = level->GetDollars();
        station->RingUp();
        EXPECT_EQ(level->GetDollars(), before + c.paid);
        // Each case's station is closed and removed, with 2 s of play before the next case.
        station->SetClosed();
        station->Remove();
        harness->StepSeconds(2.0f);
    }
}

TEST_F(CustomerStationTest, ACustomerLeavingIsAMistakeAndHerCartGoesAfterTheNotice)
{
    CustomerStation* station = StationWithCustomer(State(2, 2, 2));
    CustomerCart* cart = station->GetCart();
    const int mistakes = Level()->GetMistakes();
    station->GetCustomer()->Leave();

    EXPECT_EQ(Level()->GetMistakes(), mistakes + 1);
    auto* notice = harness.FindAs<MistakeNotice>("MistakeNotice");
    ASSERT_NE(notice, nullptr);
    // Notice kind 0 goes with a customer who left.
    EXPECT_EQ(notice->GetKind(), 0);
    // The station lets go of the cart at once, though the cart object lives on until the notice
    // ends.
    EXPECT_EQ(station->GetCart(), nullptr);
    EXPECT_FALSE(station->IsOccupied());
    EXPECT_EQ(CountSound("SFX_CustomerLeave"), 1);

    const float noticeSeconds = MistakeNotice::GetDuration();
    const auto cartAlive = [&]
    {
        for (Brantle::Object* object : harness.FindType("CustomerCart"))
            if (object == cart)
                return true;
        return false;
    };
    // The cart object disappears about the notice's duration after she left, at 50 steps a second.
    EXPECT_NEAR(StepsUntil([&] { return !cartAlive(); }), noticeSeconds * 50.0f, 2.0f);
    const float min = Level()->GetGameSettings().newCustomerTimeMin;
    const float max = Level()->GetGameSettings().newCustomerTimeMax;
    const int arrived = StepsUntil([&] { return station->IsOccupied(); });
    // Time from her leaving to the next arrival. It lies between the notice plus
    // newCustomerTimeMin and the notice plus newCustomerTimeMax, with 0.05 s slack, so the wait
    // for the next customer starts when the cart goes.
    const float seconds = noticeSeconds + static_cast<float>(arrived) / 50.0f;
    EXPECT_GE(seconds, noticeSeconds + min - 0.05f);
    EXPECT_LE(seconds, noticeSeconds + max + 0.05f);
}

// When the customer factory has no customer to give, the station keeps the
// one it reserved and tries again later, building nothing meanwhile.
TEST_F(CustomerStationTest, NoCustomerFromTheFactoryKeepsTheReservation)
{
    CustomerStationState::SetTable({State(2, 2, 2)});
    // With every ratio at zero, the factory has no type to give.
    CustomerFactory::Instance().SetCustomerRatios(std::vector<float>(CustomerType::Count, 0.0f));
    auto* station = new CustomerStation(1, false);
    Screen()->AddObject(station);
    station->SetLocation(Vector2<float>(300, 300));
    const int toCome = Level()->GetCustomersToCome();
    station->ScheduleNewCustomer(0.5f);
    harness.StepSeconds(0.6f);
    EXPECT_FALSE(station->IsOccupied());
    EXPECT_EQ(station->GetStatus(), CustomerStationStatus::Waiting);
    // The reservation is still held, yet no cart is built and the count is not taken from again.
    EXPECT_TRUE(station->IsCustomerTaken());
    EXPECT_EQ(harness.FindType("CustomerCart").size(), 0u);
    EXPECT_EQ(Level()->GetCustomersToCome(), toCome);

    std::vector<float> ratios(CustomerType::Count, 0.0f);
    ratios[CustomerType::SoccerMom1] = 1.0f;
    CustomerFactory::Instance().SetCustomerRatios(ratios);
    // Once SoccerMom1 can be drawn, she arrives within 6 s (300 steps) on the reservation already
    // held, so the count stays where it was.
    EXPECT_GE(StepsUntil([&] { return station->IsOccupied(); }, 6 * 50), 0);
    EXPECT_EQ(Level()->GetCustomersToCome(), toCome);
}

// Twenty dollars leave the tag 0.15 s apart and the last arrives after
// 3.45 s; only then do the tag and its holder go. No dollars: at once.
TEST_F(CustomerStationTest, RingUpDollarsFlyToTheMeterBeforeTheTagGoes)
{
    struct Case
    {
        int dollars;
        float lastArrival;
    };
    // 20 dollars leave 0.15 s apart, so the last one leaves at 19 x 0.15 = 2.85 s and reaches the
    // meter 0.6 s later, at 3.45 s. With no dollars, the tag goes at once.
    const Case cases[] = {{20, 3.45f}, {0, 0.0f}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.dollars);
        // The state's base dollars are the case's dollars, and with 0 squares the empty cart is
        // priced at the base alone.
        CustomerStation* station = StationWithCustomer(State(2, 2, 0, c.dollars));
        auto* meter = harness.FindAs<DollarMeter>("DollarMeter");
        ASSERT_NE(meter, nullptr);
        const int counted = meter->GetDollars();
        // Closed first, so ringing up calls no next customer.
        station->SetClosed();
        station->RingUp();
        // One FlyingDollar object per dollar exists right after the ring-up.
        EXPECT_EQ(static_cast<int>(harness.FindType("FlyingDollar").size()), c.dollars);
        const int gone = StepsUntil([&] { return harness.FindType("PriceTag").empty(); });
        // Not before the last arrival; a few updates later for the sequence's steps.
        EXPECT_GE(static_cast<float>(gone), c.lastArrival * 50.0f);
        EXPECT_LE(static_cast<float>(gone), c.lastArrival * 50.0f + 5.0f);
        // The meter has counted every dollar by the time the tag is gone, and no dollar is still
        // flying.
        EXPECT_EQ(meter->GetDollars(), counted + c.dollars);
        EXPECT_TRUE(harness.FindType("FlyingDollar").empty());
        station->Remove();
        harness.Step();
    }
}

TEST_F(CustomerStationTest, RegistryQueriesAnswerTheGoodsFactory)
{
    CustomerStationState::SetTable({State(2, 2, 2), State(3, 2, 2)});
    // No station with a cart size: every size passes.
    auto* empty = new CustomerStation(0, false);
    Screen()->AddObject(empty);
    EXPECT_TRUE(ShapeSizeFitsSomeStation(4, 4));

    auto* small = new CustomerStation(1, false);
    Screen()->AddObject(small);
    // Closed so no customer comes; a closed station still answers the size queries.
    small->SetClosed();
    struct Size
    {
        int width, height;
        bool fits;
    };
    // The small station is 2 x 2: 2 x 2 and 1 x 2 fit, but 3 x 1 and 3 x 2 do not.
    for (const Size& s : {Size{2, 2, true}, Size{1, 2, true}, Size{3, 1, false}, Size{3, 2, false}})
    {
        SCOPED_TRACE(std::to_string(s.width) + "x" + std::to_string(s.height));
        EXPECT_EQ(ShapeSizeFitsSomeStation(s.width, s.height), s.fits);
    }
    // A 3 x 2 station is added. A 2 x 3 good fits it turned, but a 3 x 3 good fits no station.
    auto* wide = new CustomerStation(2, false);
    Screen()->AddObject(wide);
    wide->SetClosed();
    EXPECT_TRUE(ShapeSizeFitsSomeStation(2, 3)); // turned
    EXPECT_FALSE(ShapeSizeFitsSomeStation(3, 3));
    EXPECT_FALSE(PieceFitsSomeCart(GamePiece::GetShapeGrid(ShapeType::Shape3x3)));
}

// An ordinary good whose draws all miss still fits some cart when the level's
// shapes hold one that does; only when none can fit does the last draw come.
TEST_F(CustomerStationTest, UnluckyDrawsStillBringAGoodThatFitsSomeCart)
{
    StationWithCustomer(State(2, 2, 2));
    // Only blue can be drawn, so each case varies only the shapes.
    std::vector<float> colours(ShapeColor::Count, 0.0f);
    colours[ShapeColor::Blue] = 1.0f;
    GamePieceFactory* factory = GamePieceFactory::Instance();
    struct Case
    {
        const char* name;
        std::vector<std::pair<int, float>> shapes;
        int expected; // -1: the last draw, of any shape
    };
    // On a 2 x 2 cart a 1 x 4 shape never fits. In the first case, the 1 x 1 at weight 0.0001 is
    // still every choice. In the second, neither shape fits, so the last draw is kept and a log
    // line says so.
    const Case cases[] = {
        {"a rare shape fits",
         {{ShapeType::Shape1x4, 1.0f}, {ShapeType::Shape1x1, 0.0001f}},
         ShapeType::Shape1x1},
        {"none fits", {{ShapeType::Shape1x4, 1.0f}, {ShapeType::Shape3x3, 1.0f}}, -1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        std::vector<float> shapes(ShapeType::Count, 0.0f);
        for (const auto& [shape, ratio] : c.shapes)
            shapes[shape] = ratio;
        factory->SetCommodityRatios(colours, shapes);
        // A fixed seed makes the ten choices repeat from run to run.
        Brantle::SeedRandom(5);
        harness.ClearLog();
        for (int i = 0; i < 10; ++i)
        {
            const GamePieceFactory::ConveyerChoice choice = factory->ChooseConveyerPiece(0.0f);
            EXPECT_FALSE(choice.good);
            if (c.expected >= 0)
            {
                EXPECT_EQ(choice.shape, c.expected);
            }
        }
        // The "no piece fits any cart" line appears only in the case where no shape fits.
        EXPECT_EQ(harness.CountLogLines("no piece fits any cart") > 0, c.expected < 0);
    }
}

// With every occupied cart full a good piece is the first drawn; with one
// free cell and no 1x1 to draw, the belt still gets its next piece at once.
TEST_F(CustomerStationTest, TheBeltsNextGoodComesAtOnce)
{
    struct Case
    {
        const char* name;
        int filled; // of the 2x2 cart
        bool good;
    };
    // With three of four cells filled, the one free cell fits neither 1 x 2 nor 2 x 2. The choice
    // is still one of those two, made as an ordinary piece, and no "no piece fits" line is logged.
    const Case cases[] = {{"every cart full", 4, true}, {"one free cell", 3, false}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        CustomerStation* station = StationWithCustomer(State(2, 2, 2));
        for (int i = 0; i < c.filled; ++i)
            Drop(station, ShapeColor::Blue, i % 2, i / 2);
        std::vector<float> colours(ShapeColor::Count, 0.0f);
        colours[ShapeColor::Blue] = 1.0f;
        std::vector<float> shapes(ShapeType::Count, 0.0f);
        shapes[ShapeType::Shape1x2] = 1.0f;
        shapes[ShapeType::Shape2x2] = 1.0f;
        GamePieceFactory* factory = GamePieceFactory::Instance();
        factory->SetCommodityRatios(colours, shapes);
        harness.ClearLog();
        const GamePieceFactory::ConveyerChoice choice = factory->ChooseConveyerPiece(1.0f);
        EXPECT_EQ(choice.good, c.good);
        EXPECT_TRUE(choice.shape == ShapeType::Shape1x2 || choice.shape == ShapeType::Shape2x2);
        EXPECT_EQ(harness.CountLogLines("no piece fits any cart"), 0);
        station->SetClosed();
        station->Remove();
        harness.Step();
    }
}
TEST_F(CustomerStationTest, RingUpButtonHandlersActOnlyWhileEnabled)
{
    enum Event
    {
        Press,
        Leave,
        Enter,
        Click
    };
    struct Case
    {
        const char* name;
        bool enabled;
        std::vector<Event> events;
        bool handled; // the last event
        bool pressed;
        bool rungUp;
    };
    // While enabled, press sets pressed, leaving clears it and entering sets it again. A click
    // rings up and clears pressed, even after the mouse left. While disabled, every handler
    // returns false and nothing changes.
    const Case cases[] = {
        {"press", true, {Press}, true, true, false},
        {"press, leave", true, {Press, Leave}, true, false, false},
        {"press, leave, enter", true, {Press, Leave, Enter}, true, true, false},
        {"press, click", true, {Press, Click}, true, false, true},
        {"press, leave, click", true, {Press, Leave, Click}, true, false, true},
        {"disabled press", false, {Press}, false, false, false},
        {"disabled leave", false, {Leave}, false, false, false},
        {"disabled enter", false, {Enter}, false, false, false},
        {"disabled click", false, {Click}, false, false, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        CustomerStation* station = StationWithCustomer(State(2, 2, 0));
        // Closed so a ring-up calls no next customer. A state needing 0 squares leaves the button
        // enabled on arrival.
        station->SetClosed();
        RingUpButton* button = station->GetRingUpButton();
        ASSERT_TRUE(button->IsEnabled());
        if (!c.enabled)
            button->Disable();
        const int dollars = Level()->GetDollars();
        bool handled = false;
        const Vector2<float> at = Centre(*button);
        for (Event event : c.events)
        {
            switch (event)
            {
            case Press:
                handled = button->OnPress(at);
                break;
            case Leave:
                handled = button->OnMouseLeave(at);
                break;
            case Enter:
                handled = button->OnMouseEnter(at);
                break;
            case Click:
                handled = button->OnClick(at);
                break;
            }
        }
        EXPECT_EQ(handled, c.handled);
        EXPECT_EQ(button->IsPressed(), c.pressed);
        EXPECT_EQ(Level()->GetDollars() > dollars, c.rungUp);
        // A ring-up is shown both by more dollars and by the station having no cart.
        EXPECT_EQ(station->GetCart() == nullptr, c.rungUp);
        station->Remove();
        harness.Step();
    }
}
// Through the window: a click rings the cart up; pressing and releasing
// outside leaves it unrung and the button in its enabled look.
TEST_F(CustomerStationTest, TheMouseRingsUpWithAClickOnly)
{
    struct Case
    {
        const char* name;
        float releaseOffset;
        bool rungUp;
    };
    // A click releases where it pressed. The second case moves 120 px to the right before
    // releasing, outside the button.
    const Case cases[] = {{"click", 0.0f, true}, {"release outside", 120.0f, false}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        CustomerStation* station = StationWithCustomer(State(2, 2, 0));
        station->SetClosed();
        RingUpButton* button = station->GetRingUpButton();
        ASSERT_TRUE(button->IsVisible());
        ASSERT_GT(button->GetWidth(), 0.0f);
        const int dollars = Level()->GetDollars();
        const Vector2<float> at = Centre(*button);
        harness.Press(at.x, at.y);
        harness.Step();
        // One step after the press, the button shows its "pressed" look.
        EXPECT_TRUE(button->IsAnimationPlaying("pressed"));
        harness.Move(at.x + c.releaseOffset, at.y);
        harness.Release(at.x + c.releaseOffset, at.y);
        harness.Step();
        EXPECT_EQ(Level()->GetDollars() > dollars, c.rungUp);
        if (!c.rungUp)
        {
            // Released outside, the customer is still there and the button returns to its
            // "enabled" look.
            EXPECT_TRUE(station->IsOccupied());
            EXPECT_TRUE(button->IsEnabled());
            EXPECT_TRUE(button->IsAnimationPlaying("enabled"));
        }
        station->Remove();
        harness.Step();
    }
}
// A ready cart that fills up shows its badge, multiplier and sparkle in the
// cart's colour (or the mixed look); the tag then moves aside and turns big.
TEST_F(CustomerStationTest, AFullReadyCartShowsItsColour)
{
    struct Case
    {
        const char* name;
        std::vector<int> colours;
        const char* badge;
        const char* sign;
        const char* sparkle;
    };
    // A Wild good in a red cart still gives the red look; one blue good gives the mixed look
    // instead.
    const Case cases[] = {
        {"one colour",
         {ShapeColor::Red, ShapeColor::Red, ShapeColor::Wild, ShapeColor::Red},
         "Red",
         "3",
         "Red"},
        {"mixed",
         {ShapeColor::Red, ShapeColor::Blue, ShapeColor::Red, ShapeColor::Red},
         "full",
         "2",
         "small"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        CustomerStation* station = StationWithCustomer(State(2, 2, 2));
        station->SetClosed();
        for (std::size_t i = 0; i < c.colours.size(); ++i)
            Drop(station, c.colours[i], static_cast<int>(i % 2), static_cast<int>(i / 2));
        // Exactly one FullBadge appears once the ready cart fills.
        const auto badges = harness.FindType("FullBadge");
        ASSERT_EQ(badges.size(), 1u);
        EXPECT_TRUE(static_cast<AnimatedSpriteObject*>(badges[0])->IsAnimationPlaying(c.badge));
        PriceTag* tag = station->GetPriceTag();
        // The tag's multiplier must be an animated sprite; its animation name differs between the
        // two cases.
        auto* sign = dynamic_cast<AnimatedSpriteObject*>(tag->GetMultiplier());
        ASSERT_NE(sign, nullptr);
        EXPECT_TRUE(sign->IsAnimationPlaying(c.sign));
        ASSERT_NE(station->GetSparkle(), nullptr);
        EXPECT_TRUE(station->GetSparkle()->IsAnimationPlaying(c.sparkle));
        EXPECT_FALSE(tag->IsBig());

        // After 1.3 s the tag is big and sits at the cart's location offset by BigPriceTagX and
        // BigPriceTagY, within 1.5 px.
        harness.StepSeconds(1.3f);
        EXPECT_TRUE(tag->IsBig());
        const Vector2<float> aside =
            station->GetCart()->GetLocation() +
            Vector2<float>(CustomerStation::BigPriceTagX, CustomerStation::BigPriceTagY);
        EXPECT_NEAR(tag->GetLocation().x, aside.x, 1.5f);
        EXPECT_NEAR(tag->GetLocation().y, aside.y, 1.5f);
        // One more second and the badge is gone.
        harness.StepSeconds(1.0f);
        EXPECT_TRUE(harness.FindType("FullBadge").empty());
        station->Remove();
        harness.Step();
    }
}
} // namespace
