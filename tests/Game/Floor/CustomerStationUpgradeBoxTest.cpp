// The bigger-cart box under a customer station, on the play screen of a small
// career level: bought while a customer is served it waits without its price
// row until she has gone, and it reminds the player near the level's end.
#include "Floor/CustomerStationUpgradeBox.h"

#include "Game/Floor/GoodieFixtures.h"

#include "Floor/CustomerStation.h"
#include "Level/QuillbeckLevel.h"
#include "Level/TutorialEventManager.h"

using namespace GoodieTest;

namespace
{
// Two cart sizes; the first can be rung up at once.
std::string TwoStates()
{
    const std::string common =
        "fullContainerDollars=\"8\" sameColorDollars=\"12\" ringUpApprovalBase=\"0.2\" "
        "ringUpApprovalPerDollar=\"0.005\" ringUpApprovalFullCartBonus=\"0.3\" "
        "ringUpApprovalFullCartSameColorBonus=\"0.5\"";
    return "<state id=\"1\" columns=\"2\" rows=\"2\" baseDollars=\"20\" upgradeCost=\"1\" "
           "readyStateSquares=\"0\" " +
           common +
           "/><state id=\"2\" columns=\"3\" rows=\"2\" baseDollars=\"30\" upgradeCost=\"2\" "
           "readyStateSquares=\"3\" " +
           common + "/>";
}

const char* const Reminders =
    "<TutorialEvents><event name=\"CustomerStationNotUpgraded1\" textId=\"gametext.TutorialCartReady\" "
    "firstLevel=\"1\" lastLevel=\"1\"/></TutorialEvents>";

class CustomerStationUpgradeBoxTest : public GoodieLevelTest
{
protected:
    // reminders: the first reminder is shown in this level (its overlay stops play).
    void StartWith(int numCustomers, bool reminders)
    {
        LevelTest::GlobalSettings global;
        global.stationStates = TwoStates();
        // Customers who lose their patience within a few seconds.
        global.customers = LevelTest::CustomerElement("SoccerMom1", {{"patientTimeMin", "2"},
                                                                     {"patientTimeMax", "2"},
                                                                     {"impatientTimeMin", "1"},
                                                                     {"impatientTimeMax", "1"},
                                                                     {"veryImpatientTime", "1"}});
        const std::string storage = "</StorageStationStates>\n";
        LevelTest::CareerLevel level;
        level.changes = {{"numCustomers", std::to_string(numCustomers)}};
        Start(ReplaceOnce(global.Text(), storage,
                          "</StorageStationStates>" + std::string(reminders ? Reminders : "") + "\n"),
              level.Text());
    }
    CustomerStation* AddStation(bool hasCustomer)
    {
        return Add([hasCustomer] { return new CustomerStation(1, hasCustomer); }, Vector2<float>(300, 250));
    }
    static CustomerStationUpgradeBox* BoxOf(CustomerStation* station)
    {
        return dynamic_cast<CustomerStationUpgradeBox*>(station->GetUpgradeBox());
    }
};
} // namespace

TEST_F(CustomerStationUpgradeBoxTest, BoughtDuringServiceWaitsUntilTheCustomerLeaves)
{
    StartWith(5, false);
    CustomerStation* station = AddStation(true);
    CustomerStationUpgradeBox* box = BoxOf(station);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->GetCurrentCost(), 2);
    EXPECT_EQ(box->GetLocation().y, 250.0f + station->GetHeight());
    EXPECT_FLOAT_EQ(Centre(*box).x, Centre(*station).x);
    harness->StepSeconds(1.2f);
    ASSERT_TRUE(station->IsOccupied());

    SetApproval(2.0f);
    harness->Step();
    ASSERT_EQ(box->GetState(), UpgradeBoxState::readyForUse);
    EXPECT_TRUE(box->AreThumbsShown());
    ClickAt(Centre(*box));
    EXPECT_EQ(box->GetState(), UpgradeBoxState::upgradeComing);
    EXPECT_FALSE(box->AreThumbsShown());
    EXPECT_TRUE(harness->FindAs<QuillbeckLevel>("QuillbeckLevel")->WasCartUpgradeBought());
    harness->StepSeconds(1.0f);
    EXPECT_EQ(box->GetState(), UpgradeBoxState::upgradeComing);

    // She runs out of patience and leaves; the upgrade starts in the next frame.
    for (int frame = 0; frame < 500 && station->IsOccupied(); ++frame)
        harness->Step();
    ASSERT_FALSE(station->IsOccupied());
    harness->Step();
    EXPECT_EQ(box->GetState(), UpgradeBoxState::upgrading);
    harness->StepSeconds(1.1f);
    EXPECT_EQ(station->GetStateNumber(), 2);
    EXPECT_EQ(station->GetUpgradeBox(), nullptr);
}

// While the box is affordable and no cart upgrade was bought, the reminders
// start at 10 customers still to come (the station has already taken one).
TEST_F(CustomerStationUpgradeBoxTest, RemindsFromTenCustomersToCome)
{
    struct Case
    {
        int toCome;
        float approval; // the price is 2
        bool upgradeBought;
        bool reminded;
    };
    const Case cases[] = {
        {11, 2.0f, false, false},
        {10, 2.0f, false, true},
        {10, 1.9f, false, false},
        {10, 2.0f, true, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.toCome << " to come, approval " << c.approval
                                        << (c.upgradeBought ? ", bought" : ""));
        StartWith(c.toCome + 1, true);
        AddStation(false);
        auto* level = harness->FindAs<QuillbeckLevel>("QuillbeckLevel");
        ASSERT_EQ(level->GetCustomersToCome(), c.toCome);
        if (c.upgradeBought)
        {
            // Another station's box was bought (it is upgrading now).
            TutorialEventManager::Instance()->SetActive(false);
            CustomerStation* other =
                Add([] { return new CustomerStation(1, false); }, Vector2<float>(560, 250));
            SetApproval(2.0f);
            harness->Step();
            ClickAt(Centre(*BoxOf(other)));
            ASSERT_TRUE(level->WasCartUpgradeBought());
            TutorialEventManager::Instance()->ResetSeenFlags();
            TutorialEventManager::Instance()->SetActive(true);
        }
        SetApproval(c.approval);
        harness->Step(3);
        EXPECT_EQ(
            TutorialEventManager::Instance()->GetEvent(TutorialEventType::CustomerStationNotUpgraded1).seen,
            c.reminded);
        TearDown();
        SetUp();
    }
}
