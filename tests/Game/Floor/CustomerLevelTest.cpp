// Customer types and caps in whole levels on the play harness: a small data
// folder with its own settings and level file, and the real pictures.
#include "Game/Level/LevelFolderFixture.h"
#include "Game/PlayHarness.h"

#include "Floor/Customer.h"
#include "Floor/CustomerFactory.h"
#include "Floor/CustomerStation.h"
#include "Level/GameMode.h"
#include "Level/LevelManager.h"
#include "Level/TutorialEventManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

using namespace Quillbeck;
using GameTest::PlayHarness;
using LevelTest::CareerLevel;
using LevelTest::CustomerElement;
using LevelTest::GlobalSettings;

namespace
{
class CustomerLevelTest : public LevelTest::LevelFolderTest
{
protected:
    CustomerLevelTest() : LevelFolderTest("quillbeck-customer-levels-") {}
};

// Both cases load the same level, whose ratio list names SoccerMom1 and CEO. One case gives no
// settings for CEO, and the other gives settings but caps appearances at 2. Each case must log its
// error exactly once and leave the level unloaded. Ten steps later, GameMode must be back on top
// of the mode stack.
TEST_F(CustomerLevelTest, TypesWithoutSettingsOrTooFewAppearancesAreRefusedAtLoad)
{
    // Two ratio entries, each with ratio 1, so CEO is as likely a draw as SoccerMom1.
    CareerLevel ceo;
    ceo.customerRatios = "<customer type=\"SoccerMom1\" ratio=\"1\"/>\n<customer type=\"CEO\" ratio=\"1\"/>";
    GlobalSettings noCeo;
    noCeo.customers = CustomerElement("SoccerMom1");
    GlobalSettings capped;
    // Both types now have settings, but each may appear at most twice in the level, which is below
    // the level's numCustomers.
    capped.customers = CustomerElement("SoccerMom1, CEO", {{"maxLevelAppearances", "2"}});
    // This is the prefix shared by both expected lines: the level error caption, "(0)" and the
    // file name. Each case appends its own line number and detail.
    const std::string box = std::string("Message box: ") + QuillbeckLevel::LevelErrorCaption +
                            ": (0) Error reading file \"TestLevel.xml\" ";
    struct Case
    {
        const char* name;
        GlobalSettings global;
        std::string line;
    };
    const Case cases[] = {
        {"undefined type", noCeo, box + "(line 5): customer type 'CEO' has no Customers/Customer settings"},
        {"caps below numCustomers", capped, box + "(line 4): " + CustomerFactory::RanOutMessage},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Start builds a fresh harness from the case's global settings and the shared level.
        Start(c.global, ceo);
        // Exactly one matching line is expected; on failure the whole log is printed to show what
        // was written instead.
        EXPECT_EQ(harness->CountLogLines(c.line), 1) << harness->Log();
        auto* level = harness->FindAs<QuillbeckLevel>("QuillbeckLevel");
        ASSERT_NE(level, nullptr);
        EXPECT_FALSE(level->IsLoaded());
        // Ten steps let the failed load hand control back, after which GameMode must head the
        // stack.
        harness->Step(10);
        EXPECT_EQ(harness->Stack().back(), "GameMode");
        // The harness is dropped at the end of each case so the next Start does not share its
        // objects or log.
        harness.reset();
    }
}

// Two appearances for the level's two customers: both come, the second
// empties the draw without an error, and the level ends after them.
TEST_F(CustomerLevelTest, CapEqualToTheCustomersPlaysThemAll)
{
    GlobalSettings global;
    // Every patience time is 1 s, so an unserved customer gives up quickly and both fit well
    // inside the 15 s run.
    global.customers = CustomerElement("SoccerMom1", {{"maxLevelAppearances", "2"},
                                                      {"patientTimeMin", "1"},
                                                      {"patientTimeMax", "1"},
                                                      {"impatientTimeMin", "1"},
                                                      {"impatientTimeMax", "1"},
                                                      {"veryImpatientTime", "1"}});
    CareerLevel level;
    // Two customers, equal to the cap of two appearances, so the draw runs out exactly as the
    // second comes.
    level.changes = {{"numCustomers", "2"}};
    Start(global, level);
    auto* quillbeck = harness->FindAs<QuillbeckLevel>("QuillbeckLevel");
    ASSERT_TRUE(quillbeck && quillbeck->IsLoaded()) << harness->Log();
    // Tutorial events are turned off before play starts.
    TutorialEventManager::Instance()->SetActive(false);
    // A state-1 station is built by hand, added to the current object database and placed at (300,
    // 300). Its first customer is then scheduled with no delay.
    auto* station = new CustomerStation(1, false);
    Brantle::ObjectDatabase::GetCurrent()->AddObject(station);
    station->SetLocation(Brantle::Vector2<float>(300, 300));
    station->ScheduleNewCustomer(0.0f);
    harness->StepSeconds(15.0f);
    // Both appearances were used.
    EXPECT_EQ(CustomerFactory::Instance().GetAppearanceCount(CustomerType::SoccerMom1), 2);
    EXPECT_EQ(quillbeck->GetCustomersDone(), 2);
    // No one is served, so each of the two leaves, and each departure counts as a mistake.
    EXPECT_EQ(quillbeck->GetMistakes(), 2);
    // No "CustomerFactory:" line at all: emptying the draw on the last allowed appearance raises
    // no error.
    EXPECT_EQ(harness->CountLogLines("CustomerFactory:"), 0) << harness->Log();
    // With both customers gone unserved, the level ends in LevelLoseMode.
    EXPECT_EQ(harness->Stack().back(), "LevelLoseMode");
}
} // namespace
