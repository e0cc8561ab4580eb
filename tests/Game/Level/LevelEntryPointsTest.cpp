// The level's entry points for the floor objects: money and approval with
// their sounds, mistakes, the belt alarm, goods chances, the helper piece and
// request items. Sounds are checked in the real game (Fashion01); the
// counters on the small fixture level.
#include "Game/Level/EmptyFloor.h"
#include "Game/Level/LevelFixtures.h"
#include "Game/Level/NoCustomersOverlay.h"
#include "Game/Level/StraightToPlay.h"
#include "Game/PlayHarness.h"

#include "Base/Log.h"
#include "Floor/GamePieceFactory.h"
#include "Foundation/GameDefinitions.h"
#include "Level/ApprovalMeter.h"
#include "Level/CustomerLine.h"
#include "Level/GameMode.h"
#include "Level/LevelManager.h"
#include "Level/QuillbeckLevel.h"
#include "Level/TutorialEventManager.h"
#include "Platform/VirtualKeys.h"
#include "Support/ScopedEnvironment.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>

using namespace Quillbeck;
using Brantle::Vector2;
using GameTest::PlayHarness;

namespace
{
// Fashion01 (goal 150, expert 240, 3 mistakes, 0.02 thumbs a dollar) on top.
class PlayedLevelTest : public ::testing::Test
{
protected:
    // The career's first department and level, which the fixture's comment describes.
    void SetUp() override
    {
        // The level intro and the help screen.
        LevelTest::PlayCareerLevel(harness, 0, 0);
        harness.Step();
        // The floor is cleared after that step, so the tests start with no layout objects.
        LevelTest::ClearLayoutFloor(harness);
        level = harness.FindAs<QuillbeckLevel>("QuillbeckLevel");
        meter = harness.FindAs<ApprovalMeter>("ApprovalMeter");
        ASSERT_NE(level, nullptr);
        ASSERT_NE(meter, nullptr);
    }

    // The number of sounds with this name in the harness's list at the moment of the call.
    int Playing(const std::string& name) { return static_cast<int>(harness.SoundsNamed(name).size()); }

    PlayHarness harness;
    // level and meter stay null until SetUp finds them.
    QuillbeckLevel* level = nullptr;
    ApprovalMeter* meter = nullptr;
};

TEST_F(PlayedLevelTest, PaymentsAddApprovalWithTheirSounds)
{
    // approval is the meter's value before the payment, dollars the payment, sound the one
    // expected to start, and after the expected approval.
    struct Case
    {
        float approval;
        int dollars;
        const char* sound; // null: none
        float after;
    };
    // At 0.02 thumbs a dollar: 25 gives 0.5, and 4.8 + 0.5 = 5.3 is held at 5.0; 10 gives 0.2, so
    // 1.2 becomes 1.4 with no new thumb; 1.9 becomes 2.1, reaching thumb 2; 50 gives 1.0 on a full
    // meter.
    const Case cases[] = {
        {4.8f, 25, "SFX_TooManyThumbs", 5.0f}, // 4.8 + 0.5: a new thumb over the top
        {1.2f, 10, nullptr, 1.4f},             // within the same thumb
        {1.9f, 10, "SFX_GotApproval", 2.1f},
        {5.0f, 50, "SFX_TooManyThumbs", 5.0f}, // full: a whole thumb more still counts
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.approval);
        // Two seconds pass between cases, and spending 10, more than the meter shows in any case,
        // empties it, so each case starts from its own approval.
        harness.StepSeconds(2.0f);
        meter->SpendApproval(10.0f);
        meter->AddApproval(c.approval);
        // The payments sum to 95, below the goal of 150, so no payment crosses a goal and each
        // returns false.
        EXPECT_FALSE(level->AddDollars(c.dollars));
        EXPECT_NEAR(meter->GetApproval(), c.after, 1e-4f);
        // Each case expects exactly one of the two sounds, or neither.
        EXPECT_EQ(Playing("SFX_GotApproval"), c.sound && std::string(c.sound) == "SFX_GotApproval" ? 1 : 0);
        EXPECT_EQ(Playing("SFX_TooManyThumbs"),
                  c.sound && std::string(c.sound) == "SFX_TooManyThumbs" ? 1 : 0);
    }
}

TEST_F(PlayedLevelTest, OnePaymentOverBothGoalsCrossesOnce)
{
    // A single payment of 300 passes both the 150 goal and the 240 expert goal, yet AddDollars
    // reports true once and the next dollar reports false.
    const int before = level->GetDollars();
    EXPECT_TRUE(level->AddDollars(300));
    EXPECT_EQ(level->GetDollars(), before + 300);
    EXPECT_FALSE(level->AddDollars(1));
    Vector2<float> target(-1.0f, -1.0f);
    // After the crossing the level has a dollar meter target to report.
    ASSERT_TRUE(level->GetDollarMeterTarget(target));
    EXPECT_EQ(target, Vector2<float>(6.0f + 38.0f, 45.0f + 30.0f));
}

TEST_F(PlayedLevelTest, LastCustomerLeavingTheLineShowsTheOverlayOnce)
{
    auto* line = harness.FindAs<CustomerLine>("CustomerLine");
    ASSERT_NE(line, nullptr);
    ASSERT_GT(line->GetCount(), 1);
    // Customers are taken out one by one through the entry point, down to the last one.
    while (line->GetCount() > 1)
        level->OnCustomerLeftLine();
    harness.Step();
    // No overlay appears while one customer is still in the line.
    EXPECT_TRUE(LevelTest::NoCustomersOverlays(harness.Top()).empty());

    level->OnCustomerLeftLine();
    harness.Step();
    ASSERT_EQ(LevelTest::NoCustomersOverlays(harness.Top()).size(), 1u);
    AnimatedSpriteObject* overlay = LevelTest::NoCustomersOverlays(harness.Top())[0];
    EXPECT_EQ(overlay->GetLocation(), Vector2<float>(0.0f, 0.0f));
    EXPECT_TRUE(overlay->IsAnimationPlaying("normal"));
    // Half a second unseen, then it fades in over four.
    EXPECT_EQ(overlay->GetClampedAlpha(), 0.0f);
    // At 0.46 s it is still inside the half second that stays unseen.
    harness.StepSeconds(0.46f);
    EXPECT_EQ(overlay->GetClampedAlpha(), 0.0f);
    // 4.1 s more covers the four-second fade.
    harness.StepSeconds(4.1f);
    EXPECT_FLOAT_EQ(overlay->GetClampedAlpha(), 1.0f);

    // Later calls (one more leaving, the level asking again) add none.
    level->OnCustomerLeftLine();
    level->ShowNoCustomersOverlay();
    harness.Step();
    EXPECT_EQ(LevelTest::NoCustomersOverlays(harness.Top()).size(), 1u);
}

TEST_F(PlayedLevelTest, MistakesCountToTheLimitAndEraseOnlyBelowIt)
{
    const Vector2<float> where(300.0f, 200.0f);
    // Erasing when there are no mistakes leaves the count at zero.
    level->EraseMistake(where);
    EXPECT_EQ(level->GetMistakes(), 0);

    level->AddMistake(where, 1);
    EXPECT_EQ(Playing("SFX_Mistake"), 1);
    level->EraseMistake(where);
    EXPECT_EQ(level->GetMistakes(), 0);

    // The second mistake comes in through AddMistakeAt, whose extra point is the one the queued
    // tutorial must carry.
    level->AddMistake(where, 2);
    level->AddMistakeAt(where, Vector2<float>(10.0f, 20.0f), 0);
    EXPECT_EQ(level->GetMistakes(), 2);
    // The second one queues its tutorial, which shows with the next update.
    ASSERT_EQ(TutorialEventManager::Instance()->GetQueue().size(), 1u);
    EXPECT_EQ(TutorialEventManager::Instance()->GetQueue().back().type, TutorialEventType::TwoMistakes);
    EXPECT_EQ(TutorialEventManager::Instance()->GetQueue().back().point, Vector2<float>(10.0f, 20.0f));

    // After two seconds the earlier mistake sound is no longer listed, so the count below starts
    // from zero.
    harness.StepSeconds(2.0f);
    level->AddMistake(where, 3);
    EXPECT_EQ(level->GetMistakes(), 3);
    // The third mistake reaches the limit of 3: it plays the too-many sound instead of the plain
    // mistake sound.
    EXPECT_EQ(Playing("SFX_TooManyMistakes"), 1);
    EXPECT_EQ(Playing("SFX_Mistake"), 0);

    // At the limit, another mistake is not counted and an erase removes nothing.
    level->AddMistake(where, 3);
    level->EraseMistake(where);
    EXPECT_EQ(level->GetMistakes(), 3);
    EXPECT_EQ(Playing("SFX_TooManyMistakes"), 1);
}

TEST_F(PlayedLevelTest, AlarmPlaysWhileAnyBeltWantsItAndPausesWithTheScreen)
{
    // Starting twice still makes only one alarm sound in one slot, and the level registers that
    // slot among its pausable effect slots.
    level->StartConveyerAlarm();
    level->StartConveyerAlarm();
    std::vector<PlayHarness::SoundSlot> alarm = harness.SoundsNamed("SFX_ConveyerAlarm");
    ASSERT_EQ(alarm.size(), 1u);
    EXPECT_EQ(alarm[0].loopCount, 0);
    EXPECT_EQ(level->GetAlarmSlot(), alarm[0].slot);
    EXPECT_EQ(level->GetPausedEffectSlots().count(alarm[0].slot), 1u);

    // Starts are counted, so the first stop leaves the alarm playing and the second one pauses it,
    // with pauseCount 1, rather than ending it.
    level->StopConveyerAlarm();
    EXPECT_TRUE(harness.SoundsNamed("SFX_ConveyerAlarm")[0].playing);
    level->StopConveyerAlarm();
    alarm = harness.SoundsNamed("SFX_ConveyerAlarm");
    EXPECT_FALSE(alarm[0].playing);
    EXPECT_EQ(alarm[0].pauseCount, 1);

    // Started again: the same slot resumes.
    level->StartConveyerAlarm();
    alarm = harness.SoundsNamed("SFX_ConveyerAlarm");
    ASSERT_EQ(alarm.size(), 1u);
    EXPECT_TRUE(alarm[0].playing);
    EXPECT_EQ(alarm[0].slot, level->GetAlarmSlot());

    // The in-game menu covers the screen: the alarm pauses until it is back.
    harness.Key(Brantle::VK_ESCAPE);
    harness.Step();
    EXPECT_EQ(harness.SoundsNamed("SFX_ConveyerAlarm")[0].pauseCount, 1);
    // Popping the menu brings the play screen back, and the alarm's pause count drops to 0.
    harness.Push(nullptr, Brantle::ModeChangePop);
    alarm = harness.SoundsNamed("SFX_ConveyerAlarm");
    EXPECT_EQ(alarm[0].pauseCount, 0);
    EXPECT_TRUE(alarm[0].playing);
}

// The fixture level: goal 100, expert 200, 5 customers, chance 0.5.
class EntryPointsTest : public LevelTest::LevelFileFixture
{
protected:
    // Each run gets its own user data folder, with a random suffix, named through XDG_DATA_HOME;
    // the rig is made only after the variable is set.
    void SetUp() override
    {
        LevelFileFixture::SetUp();
        m_userData = std::filesystem::temp_directory_path() /
                     ("quillbeck-entry-points-" + std::to_string(std::random_device()()));
        std::filesystem::create_directories(m_userData);
        m_environment.Set("XDG_DATA_HOME", m_userData.string());
        m_rig = std::make_unique<LevelTest::LevelRig>();
    }
    // The rig goes first, then the folder is removed, then the base fixture tears down.
    void TearDown() override
    {
        m_rig.reset();
        std::filesystem::remove_all(m_userData);
        LevelFileFixture::TearDown();
    }
    // Writes the career file first, so the new level in the rig loads these settings under
    // "TestLevel".
    QuillbeckLevel* Load(const LevelTest::CareerLevel& file)
    {
        SetCareer(file);
        QuillbeckLevel* level = m_rig->AddLevel();
        level->LoadNormalLevel("TestLevel");
        EXPECT_TRUE(level->IsLoaded());
        return level;
    }

    std::filesystem::path m_userData;
    Brantle::Testing::ScopedEnvironment m_environment;
    std::unique_ptr<LevelTest::LevelRig> m_rig;
};

TEST_F(EntryPointsTest, GoodPieceChanceGrowsToOneAndFallsWithASmallMultiplier)
{
    struct Case
    {
        const char* multiplier;
        float afterThree;
    };
    // Starting from 0.5: times 1.5 three times gives 0.75, 1.125 and 1.6875, held at 1.0; times
    // 0.5 three times gives 0.0625.
    for (const Case& c : {Case{"1.5", 1.0f}, Case{"0.5", 0.0625f}})
    {
        SCOPED_TRACE(c.multiplier);
        LevelTest::CareerLevel file;
        file.changes = {{"conveyerGoodPieceChanceMultiplier", c.multiplier}};
        QuillbeckLevel* level = Load(file);
        for (int i = 0; i < 3; ++i)
            level->RaiseGoodPieceChance();
        EXPECT_FLOAT_EQ(level->GetGoodPieceChance(), c.afterThree);
        // The reset goes back to the file's conveyerGoodPieceChance of 0.5.
        level->ResetGoodPieceChance();
        EXPECT_FLOAT_EQ(level->GetGoodPieceChance(), 0.5f);
        // The level is removed and the rig steps, so the next case loads into a fresh level.
        level->Remove();
        m_rig->Step();
    }
}

TEST_F(EntryPointsTest, HelperPieceAppearsOnlyWhileAppearancesAreLeft)
{
    LevelTest::CareerLevel file;
    // With chance 1, only the maximum decides; a maximum of 0 allows no appearance.
    file.changes = {{"rondoAppearanceChance", "1"}, {"maxRondoAppearances", "0"}};
    QuillbeckLevel* level = Load(file);
    EXPECT_FALSE(level->ShouldRondoAppear());

    level->Remove();
    m_rig->Step();
    file.changes["maxRondoAppearances"] = "1";
    level = Load(file);
    EXPECT_TRUE(level->ShouldRondoAppear());
    // With the single appearance taken, he may not appear again, even after he is gone.
    level->OnRondoAppeared();
    EXPECT_FALSE(level->ShouldRondoAppear());
    level->OnRondoGone();
    EXPECT_EQ(level->GetRondoAppearancesLeft(), 0);
    EXPECT_FALSE(level->ShouldRondoAppear());
}

TEST_F(EntryPointsTest, CustomerCountsAndEndlessLeavesThemAlone)
{
    // The default file has 5 customers; after one is taken and finished, 4 are still to come and 1
    // is done.
    QuillbeckLevel* level = Load(LevelTest::CareerLevel());
    level->TakeNextCustomer();
    level->OnCustomerFinished();
    EXPECT_EQ(level->GetCustomersToCome(), 4);
    EXPECT_EQ(level->GetCustomersDone(), 1);
    // The delay is drawn between newCustomerTimeMin (1) and newCustomerTimeMax (2) of the game
    // settings.
    const float delay = level->GetNewCustomerDelay();
    EXPECT_GE(delay, 1.0f);
    EXPECT_LT(delay, 2.0f);

    QuillbeckLevel* shift = m_rig->AddLevel();
    shift->LoadEndlessLevel("TestEndless");
    ASSERT_TRUE(shift->IsLoaded());
    shift->TakeNextCustomer();
    shift->OnCustomerFinished();
    // An endless level keeps no customer counts and reports -1 for both.
    EXPECT_EQ(shift->GetCustomersToCome(), -1);
    EXPECT_EQ(shift->GetCustomersDone(), -1);
}

TEST_F(EntryPointsTest, RequestItemsFitTheCartWhateverTheWeights)
{
    // colours and shapes are (index, weight) pairs for the factory; logged tells whether the
    // fallback line must appear.
    struct Case
    {
        const char* what;
        std::vector<std::pair<int, float>> colours;
        std::vector<std::pair<int, float>> shapes;
        int expectedColour;
        int expectedShape;
        bool logged;
    };
    const Case cases[] = {
        {"plain",
         {{ShapeColor::Red, 1.0f}},
         {{ShapeType::Shape1x2, 1.0f}},
         ShapeColor::Red,
         ShapeType::Shape1x2,
         false},
        // Fits only turned: 2 wide, 1 high in a 1 x 2 cart.
        {"turned",
         {{ShapeColor::Green, 1.0f}},
         {{ShapeType::Shape2x2, 0.0f}, {ShapeType::Shape1x2, 1.0f}},
         ShapeColor::Green,
         ShapeType::Shape1x2,
         false},
        // Almost every draw is Wild or too big: chosen among the rest by weight.
        {"unlikely",
         {{ShapeColor::Wild, 1.0e6f}, {ShapeColor::Blue, 1.0f}},
         {{ShapeType::Shape4x4, 1.0e6f}, {ShapeType::Shape1x1, 1.0f}},
         ShapeColor::Blue,
         ShapeType::Shape1x1,
         false},
        // Nothing acceptable: the smallest good in the first plain colour with a weight.
        {"impossible",
         {{ShapeColor::Wild, 1.0f}, {ShapeColor::Yellow, 1.0f}},
         {{ShapeType::Shape3x3, 1.0f}},
         ShapeColor::Yellow,
         ShapeType::Shape1x1,
         true},
        {"only Wild",
         {{ShapeColor::Wild, 1.0f}},
         {{ShapeType::Shape1x1, 1.0f}},
         ShapeColor::Blue,
         ShapeType::Shape1x1,
         true},
    };
    QuillbeckLevel* level = Load(LevelTest::CareerLevel());
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        // Every colour and shape not named in the case gets weight 0.
        std::vector<float> colours(ShapeColor::Count, 0.0f);
        std::vector<float> shapes(ShapeType::Count, 0.0f);
        for (const auto& [index, ratio] : c.colours)
            colours[static_cast<std::size_t>(index)] = ratio;
        for (const auto& [index, ratio] : c.shapes)
            shapes[static_cast<std::size_t>(index)] = ratio;
        // The weights are set before and again after the level is reloaded, so the draws below use
        // the case's weights and not whatever the load left in the factory.
        GamePieceFactory::Instance()->SetCommodityRatios(colours, shapes);
        // A fresh level logs its fallback once.
        level->Remove();
        m_rig->Step();
        level = m_rig->AddLevel();
        level->LoadNormalLevel("TestLevel");
        GamePieceFactory::Instance()->SetCommodityRatios(colours, shapes);
        // The log is captured only after the load, so lines written while loading are not counted.
        Brantle::Log::Capture log;
        // Twenty draws, all of which must give the same result, so a rare weighted pick cannot
        // pass by chance.
        for (int i = 0; i < 20; ++i)
        {
            int colour = -1;
            int shape = -1;
            // A 1 x 2 cart, as the case comments describe.
            level->ChooseRequestItem(colour, shape, 1, 2);
            ASSERT_EQ(colour, c.expectedColour);
            ASSERT_EQ(shape, c.expectedShape);
        }
        const std::string text = log.Text();
        const std::string line = "has no colour and shape weights";
        const std::size_t first = text.find(line);
        EXPECT_EQ(first != std::string::npos, c.logged);
        if (c.logged)
        {
            // A second search starting after the first hit must find nothing: the fallback line is
            // written once only.
            EXPECT_EQ(text.find(line, first + 1), std::string::npos);
        }
    }
}

TEST_F(EntryPointsTest, AdsGoodiesAndTheClockFreeze)
{
    QuillbeckLevel* level = Load(LevelTest::CareerLevel());
    level->AddAds(2);
    level->RemoveAds(1);
    EXPECT_EQ(level->GetAdCount(), 1);
    level->SetGiftBought(true);
    level->SetCartUpgradeBought(true);
    EXPECT_TRUE(level->WasGiftBought() && level->WasCartUpgradeBought());
    // Drawn between powerupUpgradeTimeMin (0.5) and powerupUpgradeTimeMax (1) of the game
    // settings.
    const float time = level->GetPowerupUpgradeTime();
    EXPECT_GE(time, 0.5f);
    EXPECT_LT(time, 1.0f);
    // Both values come straight from the game settings defaults: conveyerAlarmPixels 40 and
    // bannerAdFadeoutDelay 12.
    EXPECT_EQ(level->GetConveyerAlarmPixels(), 40);
    EXPECT_FLOAT_EQ(level->GetBannerAdFadeoutDelay(), 12.0f);

    level->FreezeClock(Vector2<float>(0.0f, 0.0f));
    EXPECT_TRUE(level->IsClockFrozen());

    // Loading clears the goodie flags; a zero-length freeze freezes nothing.
    SetGlobal(LevelTest::GlobalSettings{{{"clockFreezeLength", "0"}}, true});
    QuillbeckLevel* next = m_rig->AddLevel();
    next->LoadNormalLevel("TestLevel");
    EXPECT_FALSE(next->WasGiftBought() || next->WasCartUpgradeBought());
    next->FreezeClock(Vector2<float>(0.0f, 0.0f));
    EXPECT_FALSE(next->IsClockFrozen());
}
} // namespace
