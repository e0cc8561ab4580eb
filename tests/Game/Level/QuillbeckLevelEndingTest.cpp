// How a level and an endless shift end: the two-second ending, the result
// screen pushed once, the break after a passed shift, and the run record.
#include "Game/Level/LevelFixtures.h"
#include "Game/Level/NoCustomersOverlay.h"
#include "Game/PlayHarness.h"
#include "Game/Screens/EndlessScreensFixture.h"

#include "Floor/Customer.h"
#include "Floor/CustomerStation.h"
#include "Floor/PriceTag.h"
#include "Foundation/GameTextManager.h"
#include "Framework/Controls/LayoutResourceFactory.h"
#include "Level/GameMode.h"
#include "Level/MrBoffoMeter.h"
#include "Level/MyTextSpriteObject.h"
#include "Level/TutorialEventManager.h"
#include "Resources/ResourceManager.h"
#include "Screens/EndlessLevelBreakMode.h"
#include "Screens/EndlessLevelIntroMode.h"
#include "Screens/EndlessLevelLoseMode.h"
#include "Screens/EndlessLevelSummaryMode.h"
#include "Screens/LevelLoseMode.h"
#include "Support/ScopedEnvironment.h"

#include <filesystem>
#include <random>

using namespace Quillbeck;
using LevelTest::EndlessLevel;
using LevelTest::GlobalSettings;

namespace
{
// Each test gets its own user data folder under the temp directory, the LevelLose layouts served
// from memory, and a new LevelRig to host the level.
class LevelEndingTest : public LevelTest::LevelFileFixture
{
protected:
    void SetUp() override
    {
        LevelFileFixture::SetUp();
        // The random number and the test name keep the folders of different tests and runs apart.
        m_userData = std::filesystem::temp_directory_path() /
                     ("quillbeck-level-ending-" + std::to_string(std::random_device()()) + "-" +
                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(m_userData);
        // Points XDG_DATA_HOME at the test's folder, so data written during the test lands there
        // and is deleted in TearDown.
        m_environment.Set("XDG_DATA_HOME", m_userData.string());
        // The lose screen builds from its group: the layouts without pictures.
        m_files.AddFile(L"LevelLose.xml", R"(<LevelLose><layout name="LevelLose">
  <textsprite name="AngryText"/><textsprite name="DepartmentText"/><textsprite name="LevelNumberText"/>
  <textsprite name="Tip"/><textsprite name="TipText"/><textsprite name="TotalSale"/>
  <imagesprite name="Bubble"/><imagesprite name="LevelLoseSteam1"/><imagesprite name="LevelLoseSteam2"/>
  <imagesprite name="Lighting"/><button name="RetryLevel"/><button name="MainMenu"/>
</layout><layout name="LevelLoseNotEnoughDollars"><textsprite name="Goal"/></layout>
<layout name="LevelLoseTooManyMistakes"/></LevelLose>)");
        // With the layout factory and the in-memory files registered, the lose screen can load
        // LevelLose from the text above.
        Brantle::ResourceManager::Instance()->RegisterFactory(L"layout", new Brantle::LayoutResourceFactory);
        Brantle::ResourceManager::Instance()->SetFileSystem(&m_files);
        // The rig is built last, once the resources it may load are in place.
        m_rig = std::make_unique<LevelTest::LevelRig>();
    }
    void TearDown() override
    {
        // Teardown runs in the reverse order: the rig goes while the LevelLose resource and the
        // file system are still there.
        m_rig.reset();
        Brantle::ResourceManager::Instance()->Unload(L"LevelLose");
        Brantle::ResourceManager::Instance()->SetFileSystem(nullptr);
        std::filesystem::remove_all(m_userData);
        LevelFileFixture::TearDown();
    }

    // Steps until a screen lies over the host; the number of steps, or -1.
    int StepsUntilCovered(int limit)
    {
        // Steps are counted from 1, and a stack of more than one screen means something was pushed
        // over the host.
        for (int step = 1; step <= limit; ++step)
        {
            m_rig->Step();
            if (m_rig->StackSize() > 1)
                return step;
        }
        return -1;
    }

    std::filesystem::path m_userData;
    Brantle::Testing::ScopedEnvironment m_environment;
    std::unique_ptr<LevelTest::LevelRig> m_rig;
};

TEST_F(LevelEndingTest, NoMistakesAllowedLosesTwoSecondsAfterTheFirstUpdate)
{
    // With no mistakes allowed, the level starts its ending on the very first update.
    SetGlobal(GlobalSettings{{{"numberOfMistakesAllowed", "0"}}, true});
    QuillbeckLevel* level = m_rig->AddLevel();
    level->LoadNormalLevel("TestLevel");
    ASSERT_TRUE(level->IsLoaded());
    // Slot 7 stands for a playing alarm sound, so the test can check that the ending stops it and
    // takes it out of the paused slots.
    level->SetAlarmSlot(7);
    // The 150 dollars beat the goal of 100, yet the lose screen is still expected because of the
    // mistakes.
    level->AddDollars(150);

    m_rig->Step();
    EXPECT_TRUE(level->IsEndingStarted());
    EXPECT_FALSE(level->IsInputEnabled());
    // The stopped alarm's slot leaves the paused set.
    EXPECT_EQ(level->GetAlarmSlot(), -1);
    EXPECT_EQ(level->GetPausedEffectSlots().count(7), 0u);

    // 2.0 s of 50 updates a second; the push is applied by the next update.
    const int steps = StepsUntilCovered(200);
    // 2.0 s at 50 updates a second makes 100 steps, and the push lands one update later, so 100 to
    // 102 are accepted.
    EXPECT_GE(steps, 100);
    EXPECT_LE(steps, 102);
    auto* lose = dynamic_cast<LevelLoseMode*>(m_rig->Top());
    ASSERT_NE(lose, nullptr);
    EXPECT_TRUE(lose->HasTooManyMistakes());
    EXPECT_EQ(lose->GetDollars(), 150);
    EXPECT_EQ(lose->GetGoal(), 100);

    // After the lose screen is popped, 50 more steps must push nothing: the ending pushes its
    // result screen only once.
    m_rig->Pop();
    m_rig->Step(50);
    EXPECT_EQ(m_rig->StackSize(), 1u);
}

TEST_F(LevelEndingTest, LastCustomerDoneEndsOnlyOnceNoPriceTagIsLeft)
{
    LevelTest::CareerLevel file;
    // With one customer, finishing that customer is finishing the last one.
    file.changes = {{"numCustomers", "1"}};
    SetCareer(file);
    QuillbeckLevel* level = m_rig->AddLevel();
    level->LoadNormalLevel("TestLevel");
    ASSERT_TRUE(level->IsLoaded());
    // The tag on the floor is what holds the ending back.
    auto* tag = new PriceTag(20);
    m_rig->host->AddObject(tag);

    level->OnCustomerFinished();
    m_rig->Step();
    EXPECT_TRUE(level->IsEndingStarted());
    // Long past the two seconds of the ending: the tag still flies.
    EXPECT_EQ(StepsUntilCovered(200), -1);
    tag->Remove();
    // Once the tag is gone, the result screen comes within 3 steps.
    EXPECT_GT(StepsUntilCovered(3), 0);
    EXPECT_NE(dynamic_cast<LevelLoseMode*>(m_rig->Top()), nullptr);
}

// Endless shifts end under the real result screens: the data set with the
// fixture's settings, progression and endless level.
class ShiftEndingTest : public ::testing::Test
{
protected:
    // Writes the settings, progression and endless files into a copy of the data set, builds a
    // harness on that folder, then puts the manager into endless mode in Fashion, resets the run
    // and sets its upgrade cash before GameMode is pushed, so the level reads the run as set up
    // here.
    void Start(const EndlessLevel& file, int upgradeCash)
    {
        m_data.Write("GameSettings.xml", GlobalSettings().Text());
        m_data.Write("LevelProgression.xml", LevelTest::ProgressionText());
        m_data.Write("TestEndless.xml", file.Text());
        GameTest::PlayHarnessOptions options;
        options.dataFolder = m_data.Folder();
        m_harness = std::make_unique<GameTest::PlayHarness>(options);
        EndlessTest::SelectProfileAgain();
        LevelManager::Instance()->StartEndless();
        LevelManager::Instance()->SelectEndlessDepartment(DepartmentType::Fashion);
        ResetEndlessGame();
        EndlessGame::Instance()->SetUpgradeCash(upgradeCash);
        m_harness->Push(new GameMode(true));
    }
    void TearDown() override
    {
        // The harness goes first; the run is reset too, so the next test's Start sees no leftover
        // shift.
        m_harness.reset();
        ResetEndlessGame();
    }
    // Steps until a screen of that class is on top; false after limit steps.
    bool StepUntilTop(const std::string& name, int limit)
    {
        // Stops as soon as the screen is on top; the last check tells a hit from running out of
        // steps.
        for (int i = 0; i < limit && m_harness->Stack().back() != name; ++i)
            m_harness->Step();
        return m_harness->Stack().back() == name;
    }

    EndlessTest::DataCopy m_data;
    std::unique_ptr<GameTest::PlayHarness> m_harness;
};

TEST_F(ShiftEndingTest, PassedShiftShowsSummaryThenBreak)
{
    // A shift of length 0 ends at once.
    EndlessLevel file;
    file.changes = {{"shiftLength", "0"}};
    Start(file, 0);
    auto* intro = m_harness->TopAs<EndlessLevelIntroMode>();
    ASSERT_NE(intro, nullptr) << m_harness->Log();
    EXPECT_EQ(intro->GetShiftNumber(), 1);
    // 1100 is the fixture file's quota for the first shift: the start plus the first increase.
    EXPECT_EQ(intro->GetQuota(), 1100);
    // Popping the intro screen starts play.
    m_harness->Push(nullptr, Brantle::ModeChangePop);

    // 1250 against a quota of 1100 leaves 150 of extra cash, which is added to the run's upgrade
    // cash of 0.
    m_harness->FindAs<QuillbeckLevel>("QuillbeckLevel")->AddDollars(1250);
    ASSERT_TRUE(StepUntilTop("EndlessLevelSummaryMode", 200)) << m_harness->Log();
    EXPECT_EQ(m_harness->TopAs<EndlessLevelSummaryMode>()->GetExtraCash(), 150);
    const EndlessGame* run = EndlessGame::Instance();
    EXPECT_EQ(run->GetShiftNumber(), 1);
    EXPECT_EQ(run->GetTotalDollars(), 1250);
    EXPECT_EQ(run->GetUpgradeCash(), 150);

    // Leaving the summary puts the break screen over GameMode after one step.
    m_harness->Push(nullptr, Brantle::ModeChangePop);
    m_harness->Step();
    EXPECT_EQ(EndlessTest::Last(m_harness->Stack(), 2),
              (std::vector<std::string>{"GameMode", "EndlessLevelBreakMode"}));
}

TEST_F(ShiftEndingTest, TimeUpWaitsForTheLastCustomerAndHerTag)
{
    EndlessLevel file;
    // A one-second shift that must wait until the last customer is gone.
    file.changes = {{"shiftLength", "1"}, {"waitForLastCustomerToEndShift", "1"}};
    Start(file, 0);
    m_harness->Push(nullptr, Brantle::ModeChangePop);
    TutorialEventManager::Instance()->SetActive(false);
    auto* level = m_harness->FindAs<QuillbeckLevel>("QuillbeckLevel");
    ASSERT_NE(level, nullptr);
    // The station is placed with a customer in it, so someone is still there when the time runs
    // out.
    auto* station = new CustomerStation(1, false);
    m_harness->Top()->AddObject(station);
    station->SetLocation(Brantle::Vector2<float>(300.0f, 200.0f));
    station->CreateNewCustomer();
    Customer* customer = station->GetCustomer();
    ASSERT_NE(customer, nullptr);
    auto* owner = m_harness->FindAs<MrBoffoMeter>("MrBoffoMeter");
    ASSERT_NE(owner, nullptr);
    const std::wstring timeOver = GameTextManager::Instance()->GetText("gametext.boffoTimeOver");

    // Time is up: the stations close, the overlay shows, the owner says so.
    m_harness->StepSeconds(1.5f);
    // 1.5 s is past the 1 s shift.
    EXPECT_TRUE(station->IsClosed());
    const auto overlays = LevelTest::NoCustomersOverlays(m_harness->Top());
    ASSERT_EQ(overlays.size(), 1u);
    EXPECT_TRUE(overlays[0]->IsAnimationPlaying("endless"));
    EXPECT_TRUE(owner->GetBubble()->IsVisible());
    EXPECT_EQ(owner->GetBubbleText()->GetText(), timeOver);
    // Said once: the bubble goes after its three seconds while she stays.
    m_harness->StepSeconds(4.0f);
    EXPECT_FALSE(owner->GetBubble()->IsVisible());
    // The customer is still there, so the level hasn't started its ending and no result screen is
    // up.
    EXPECT_EQ(m_harness->Stack().back(), "GameMode");
    EXPECT_FALSE(level->IsEndingStarted());

    // She has gone, a tag is still on the floor: the shift waits for it.
    auto* tag = new PriceTag(20);
    m_harness->Top()->AddObject(tag);
    // The customer leaves while a tag is still on the floor.
    customer->Leave();
    // The ending starts, but for 250 steps no lose screen is pushed while the tag is there.
    ASSERT_FALSE(StepUntilTop("EndlessLevelLoseMode", 250));
    EXPECT_TRUE(level->IsEndingStarted());
    // The overlay shown at time-up is still the only one; ending the shift adds no second one.
    EXPECT_EQ(LevelTest::NoCustomersOverlays(m_harness->Top()).size(), 1u);
    tag->Remove();
    // Removing the tag lets the lose screen come within 5 steps.
    EXPECT_TRUE(StepUntilTop("EndlessLevelLoseMode", 5)) << m_harness->Log();
}

TEST_F(ShiftEndingTest, FailedShiftShowsTheEndlessLoseScreen)
{
    EndlessLevel file;
    file.changes = {{"shiftLength", "1"}};
    // Upgrade cash of 500, so the shift's shortfall can be seen in it.
    Start(file, 500);
    m_harness->Push(nullptr, Brantle::ModeChangePop);

    // 600 against the quota of 1100 misses by 500.
    m_harness->FindAs<QuillbeckLevel>("QuillbeckLevel")->AddDollars(600);
    ASSERT_TRUE(StepUntilTop("EndlessLevelLoseMode", 300)) << m_harness->Log();
    auto* lose = m_harness->TopAs<EndlessLevelLoseMode>();
    EXPECT_FALSE(lose->HasTooManyMistakes());
    EXPECT_EQ(lose->GetQuota(), 1100);
    EXPECT_EQ(lose->GetShiftSale(), 600);
    EXPECT_EQ(lose->GetShiftNumber(), 1);
    // A failed shift lowers the upgrade cash by what it missed.
    EXPECT_EQ(EndlessGame::Instance()->GetUpgradeCash(), 0);
    EXPECT_EQ(EndlessGame::Instance()->GetTotalDollars(), 600);
}
} // namespace
