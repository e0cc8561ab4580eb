// Customers on the first career level: moods over time, patience, sweets,
// requests with their pay-out, and the factory's draws.
#include "Game/Floor/CustomerFixtures.h"

#include "Floor/CustomerCart.h"
#include "Floor/CustomerRequestBubble.h"
#include "Level/DollarMeter.h"

using namespace CustomerFloor;

namespace
{
class CustomerTest : public FloorFixture
{
};

TEST_F(CustomerTest, MoodsRunDownToLeavingAsAMistake)
{
    // The station is added at (300, 300) with a customer already in it; her cart and mood are read
    // from it before any time passes.
    CustomerStation* station = AddStation(300, 300);
    Customer* customer = station->GetCustomer();
    CustomerCart* cart = station->GetCart();
    // Mistakes are read before anything runs, so leaving is checked as exactly one more mistake,
    // whatever the level had counted.
    const int mistakes = Level()->GetMistakes();
    struct Step
    {
        float at;
        int mood;
        float shake;
        const char* sound;
    };
    const Step steps[] = {
        {9.9f, CustomerMood::Patient, 0.0f, nullptr},
        {10.1f, CustomerMood::Impatient, Customer::ImpatientShakePeriod, "SFX_CustomerImpatient"},
        {14.1f, CustomerMood::Panic, Customer::PanicShakePeriod, "SFX_CustomerPanic"},
    };
    // Holds the time already stepped, so each row steps only the gap: 9.9 s, then 0.2 s, then 4.0
    // s.
    float now = 0.0f;
    for (const Step& step : steps)
    {
        SCOPED_TRACE(step.at);
        harness.StepSeconds(step.at - now);
        now = step.at;
        EXPECT_EQ(customer->GetMood(), step.mood);
        // A shake of 0 in a row means the cart must be still; any positive value means both
        // shaking and the period expected.
        EXPECT_EQ(cart->IsShaking(), step.shake > 0.0f);
        if (step.shake > 0.0f)
        {
            EXPECT_EQ(cart->GetShakePeriod(), step.shake);
        }
        if (step.sound)
        {
            // Each mood sound is counted by its own name over all the time stepped so far, so 1
            // means it played once, not once per frame.
            EXPECT_EQ(CountSound(step.sound), 1);
        }
    }
    EXPECT_TRUE(customer->IsAnimationPlaying("impatient-grumpy"));
    EXPECT_FALSE(customer->GetEyes()->IsVisible());

    // At 16.1 s in all, two seconds into panic, she has gone: no customer is registered and her
    // station is free.
    harness.StepSeconds(2.0f);
    EXPECT_TRUE(Customer::CurrentRegistry().empty());
    EXPECT_FALSE(station->IsOccupied());
    EXPECT_EQ(Level()->GetMistakes(), mistakes + 1);
}

TEST_F(CustomerTest, PatienceOnlyEverGrows)
{
    Customer* customer = AddStation(300, 300)->GetCustomer();
    harness.StepSeconds(0.5f); // the cart has dropped in
    // The cart's resting place after the drop-in; every grant below must also stop the shake and
    // leave the cart here.
    const Vector2<float> rest = customer->GetStation()->GetCart()->GetLocation();
    // 11.1 s in all puts her past the 10 s patience, so the grants start from an impatient
    // customer.
    harness.StepSeconds(10.6f);
    ASSERT_EQ(customer->GetMood(), CustomerMood::Impatient);
    struct Grant
    {
        float multiplier;
        int mood;
        float deadlineFromNow;
    };
    // Patience 10 s at multiplier 1.
    const Grant grants[] = {
        {1.0f, CustomerMood::Patient, 10.0f}, // fresh patience, shaking stops
        {0.5f, CustomerMood::Patient, 10.0f}, // a shorter grant keeps the later deadline
        {2.5f, CustomerMood::Blissed, 15.0f}, // blissed for 1.5 x patience
        {1.2f, CustomerMood::Blissed, 15.0f}, // a shorter bliss never shortens it
        {0.9f, CustomerMood::Blissed, 15.0f}, // a blissed one is not made patient
    };
    // Grants build on one another in table order, so each row's deadline is what is left after all
    // the rows before it.
    for (const Grant& grant : grants)
    {
        SCOPED_TRACE(grant.multiplier);
        customer->AddPatience(grant.multiplier);
        EXPECT_EQ(customer->GetMood(), grant.mood);
        // Deadline minus clock is a float difference, hence the 1e-3 tolerance rather than an
        // exact match.
        EXPECT_NEAR(customer->GetDeadline() - customer->GetClock(), grant.deadlineFromNow, 1e-3f);
        EXPECT_FALSE(customer->GetStation()->GetCart()->IsShaking());
        EXPECT_EQ(customer->GetStation()->GetCart()->GetLocation(), rest);
    }
    harness.Step();
    EXPECT_TRUE(customer->IsAnimationPlaying("blissed-grumpy"));
}

TEST_F(CustomerTest, SweetsFeedOneCustomerAndSuperSweetsEveryone)
{
    Customer* first = AddStation(200, 300)->GetCustomer();
    Customer* second = AddStation(450, 300)->GetCustomer();
    // Both customers arrived together, so after 11 s both are impatient; only the first is
    // checked.
    harness.StepSeconds(11.0f);
    ASSERT_EQ(first->GetMood(), CustomerMood::Impatient);

    auto* sweet = new GamePiece(GamePiece::SpecialTag(), nullptr, ShapeType::Shape1x1,
                                SpecialGoodsType::Sweets, ShapeMasks[ShapeType::Shape1x1]);
    Screen()->AddObject(sweet);
    ASSERT_TRUE(first->CanAccept(sweet));
    // The sweet goes straight onto the customer, not into her cart, as a player's drop.
    sweet->DropInto(first, true);
    harness.Step();
    EXPECT_EQ(first->GetMood(), CustomerMood::Blissed);
    // The second customer is untouched: a plain sweet feeds only the customer it was dropped on.
    EXPECT_EQ(second->GetMood(), CustomerMood::Impatient);
    EXPECT_EQ(CountSound("SFX_CustomerEatsSweet"), 1);
    EXPECT_TRUE(first->IsAnimationPlaying("eatingsweet"));

    auto* super = new GamePiece(GamePiece::SpecialTag(), nullptr, ShapeType::Shape1x1,
                                SpecialGoodsType::SuperSweets, ShapeMasks[ShapeType::Shape1x1]);
    Screen()->AddObject(super);
    // The super sweet goes into the second customer's cart rather than onto her.
    super->DropInto(second->GetStation()->GetCart(), true);
    harness.Step();
    EXPECT_EQ(second->GetMood(), CustomerMood::Blissed);
    // Two super-sweet sounds come from one drop with two customers on the floor.
    EXPECT_EQ(CountSound("SFX_CustomerEatsSuperSweet"), 2);
}

TEST_F(CustomerTest, RequestsFollowTheChanceForTheAdsOnTheFloor)
{
    Customer* customer = AddStation(300, 300)->GetCustomer();
    harness.StepSeconds(8.0f);
    EXPECT_EQ(customer->GetBubble(), nullptr) << "chance 0 never asks";

    // Type() edits the type data the live customer reads; every chance is 0, yet the change of ads
    // below still makes her ask.
    Type().requestChance = {0.0f, 0.0f, 0.0f};
    Level()->AddAds(1);
    ASSERT_NE(customer->GetBubble(), nullptr) << "a change of ads asks at once";
    EXPECT_EQ(customer->GetRequestKind(), RequestKind::Color);
    EXPECT_EQ(CountSound("SFX_RequestPopup"), 1);
    harness.StepSeconds(4.1f);
    EXPECT_EQ(customer->GetBubble(), nullptr);
    EXPECT_EQ(CountSound("SFX_RequestFade"), 1);

    // An ad and a banner ad: three ads, past the list, take its last chance.
    Type().requestChance = {0.0f, 0.0f, 1.0f};
    // Ads go from 1 to 0 and then to 3; within 2.1 s she asks again at the list's last chance of
    // 1.
    Level()->RemoveAds(1);
    Level()->AddAds(3);
    harness.StepSeconds(2.1f);
    EXPECT_NE(customer->GetBubble(), nullptr);
}

TEST_F(CustomerTest, ObjectRequestsAskOnlyForShapesThatFit)
{
    Type().objectRequestChance = 1.0f;
    // A 2 by 2 tray, so an object request may only name a shape whose longer side is at most 2
    // cells.
    Customer* customer = AddStation(300, 300, 2, 2)->GetCustomer();
    for (int i = 0; i < 20; ++i)
    {
        // Each of the 20 rounds draws a fresh request and EndRequest clears it, so no round sees
        // the last one.
        Customer::RescheduleAllRequests();
        if (customer->GetRequestKind() == RequestKind::Object)
        {
            const std::pair<int, int> size = GamePiece::GetShapeCellExtent(customer->GetRequestShape());
            EXPECT_LE(std::max(size.first, size.second), 2) << ShapeTypeNames[customer->GetRequestShape()];
        }
        customer->EndRequest();
    }
}

TEST_F(CustomerTest, MatchingGoodsPayWithFlyingDollars)
{
    CustomerStation* station = AddStation(300, 300);
    Customer* customer = station->GetCustomer();
    // Chance 1 at every ad count makes the ad added next bring a colour request, paying 4 dollars
    // per good.
    Type().requestChance = {1.0f, 1.0f, 1.0f};
    Type().cartDollarIncreasePerColorRequestFulfilled = 4;
    Level()->AddAds(1);
    ASSERT_EQ(customer->GetRequestKind(), RequestKind::Color);
    auto* meter = harness.FindAs<DollarMeter>("DollarMeter");
    ASSERT_NE(meter, nullptr);
    // The meter and the level are read apart: the level is paid at once, the meter only as flying
    // dollars land.
    const int before = meter->GetDollars();
    const int levelBefore = Level()->GetDollars();

    CustomerTray* tray = station->GetTray();
    for (int i = 0; i < 2; ++i)
    {
        GamePiece* piece = AddPiece(ShapeType::Shape1x1, customer->GetRequestColor(), 0, 0);
        piece->SetLocation(tray->CellLocation(i, 0));
        ASSERT_TRUE(tray->CanAccept(piece));
        piece->DropInto(tray, true);
    }
    // Without the one-time flag both goods pay; the level has the money at once.
    EXPECT_EQ(Level()->GetDollars(), levelBefore + 8);
    EXPECT_EQ(harness.FindType("RequestFulfilledBadge").size(), 2u);
    EXPECT_EQ(CountSound("SFX_RequestFulfilled"), 2);
    // The meter counts each dollar as it lands: the fourth after 0.15 x 4 + 0.6 s.
    harness.StepSeconds(0.15f * 4 + 0.6f - 0.06f);
    EXPECT_LT(meter->GetDollars(), before + 8);
    harness.StepSeconds(0.1f);
    EXPECT_EQ(meter->GetDollars(), before + 8);
    harness.StepSeconds(0.6f);
    EXPECT_TRUE(harness.FindType("RequestFulfilledBadge").empty());
}

TEST_F(CustomerTest, CappedTypesLeaveTheDrawAndUniqueOnesStandAlone)
{
    // Only SoccerMom1 and CEO can be drawn, with equal weight.
    std::vector<float> ratios(CustomerType::Count, 0.0f);
    ratios[CustomerType::SoccerMom1] = 1.0f;
    ratios[CustomerType::CEO] = 1.0f;
    CustomerFactory& factory = CustomerFactory::Instance();
    factory.SetCustomerRatios(ratios);
    // Appearance counts start from zero, so the cap of 2 is counted from this test.
    factory.ResetAppearanceCounts();
    CustomerTypeData& ceo = factory.GetTypeData(CustomerType::CEO);
    // The factory is one shared instance; the CEO data is copied here and put back at the end so
    // later tests see it unchanged.
    const CustomerTypeData savedCeo = ceo;
    ceo.uniqueFlag = true;
    Type().maxLevelAppearances = 2;
    std::vector<CustomerStation*> stations;
    for (int i = 0; i < 4; ++i)
        stations.push_back(AddStation(100.0f + 150.0f * static_cast<float>(i), 300, 3, 3, false));
    int ceos = 0;
    for (Customer* customer : Customer::CurrentRegistry())
        ceos += customer->GetTypeData()->type == CustomerType::CEO;
    // Of four stations, three get customers: two SoccerMom1 up to the cap and one unique CEO.
    EXPECT_EQ(ceos, 1);
    EXPECT_EQ(Customer::CurrentRegistry().size(), 3u);
    EXPECT_EQ(factory.GetAppearanceCount(CustomerType::SoccerMom1), 2);
    // The capped type left the draw and the unique one stands already: no
    // customer for the last station this time, and no exception.
    EXPECT_FALSE(stations.back()->IsOccupied());
    EXPECT_EQ(harness.CountLogLines("CustomerFactory:"), 1);
    ceo = savedCeo;
}
} // namespace
