// A walk through the career level that brings the belt stopper: the bot
// plays, the stopper is bought on its price strip once the bot's ring-ups
// have earned it, and its three buttons are used (a stop ended early, two
// that run out), after which the box is for sale again. Under Xvfb
// (tests/System/BeltStopperScreenshots.sh) a shorter run leaves
// build-test/artifacts/PlayBeltStopper.png: the three buttons by the stopped
// belt, one of them in use.
#include "Game/LevelBot.h"
#include "Game/PlayHarness.h"

#include "Floor/BeltStopperButton.h"
#include "Floor/BeltStopperUpgradeBox.h"
#include "Floor/Conveyer.h"
#include "Level/ApprovalMeter.h"
#include "Level/GameMode.h"
#include "Level/LevelManager.h"
#include "Level/QuillbeckLevel.h"

#include <gtest/gtest.h>

using namespace Quillbeck;
using Brantle::Vector2;

namespace
{
constexpr int StepsPerSecond = 50;

class BeltStopperWalkTest : public ::testing::Test
{
protected:
    // The play screen is on top and the player's hand is free.
    bool HandFree() const
    {
        const QuillbeckLevel* level = harness.FindAs<QuillbeckLevel>("QuillbeckLevel");
        return harness.Stack().back() == "GameMode" && level && !level->GetHeldPiece();
    }
    void ClickAt(Vector2<float> point)
    {
        harness.Move(point.x, point.y);
        harness.Press(point.x, point.y);
        harness.Release(point.x, point.y);
    }
    void ClickButton(const BeltStopperButton* button)
    {
        ASSERT_TRUE(bot.PlayUntil([this] { return HandFree(); }, 10 * StepsPerSecond));
        const Brantle::Rect<float>& b = button->GetBounds();
        ClickAt(Vector2<float>(b.x + b.width / 2.0f, b.y + b.height / 2.0f));
    }
    void PlaySeconds(float seconds)
    {
        const int steps = static_cast<int>(seconds * StepsPerSecond);
        int done = 0;
        bot.PlayUntil([&done, steps] { return ++done > steps; }, steps + 1);
    }

    // Plays the level that brings the stopper up to its floor; its belt's box.
    void StartLevel()
    {
        LevelManager* manager = LevelManager::Instance();
        manager->LoadProgression();
        manager->StartCareer();
        manager->SetCurrentLevel(1, 3);
        harness.Push(new GameMode(false));
        // The bot knows the level's screens but the new goodie's introduction: its OK is clicked here.
        for (int tries = 0; tries < 12 && !bot.PlayThroughScreens(5 * StepsPerSecond); ++tries)
            if (harness.Stack().back() == "NewFeatureIntroMode")
            {
                harness.Click("OkButton");
                harness.StepSeconds(1.0f);
            }
        ASSERT_EQ(harness.Stack().back(), "GameMode") << testing::PrintToString(harness.Stack());
        for (Brantle::Object* object : harness.FindType("Conveyer"))
            if (auto* found = dynamic_cast<Conveyer*>(object); found && found->GetBeltStopperBox())
            {
                belt = found;
                box = found->GetBeltStopperBox();
            }
        ASSERT_NE(box, nullptr) << "the level that brings the belt stopper has no upgradable belt";
    }
    void ClickPriceStrip()
    {
        EXPECT_TRUE(bot.BuyBox(*box));
        EXPECT_EQ(box->GetState(), UpgradeBoxState::upgrading);
    }

    GameTest::PlayHarness harness;
    GameTest::LevelBot bot{harness};
    BeltStopperUpgradeBox* box = nullptr;
    Conveyer* belt = nullptr;
};

TEST_F(BeltStopperWalkTest, StopperIsBoughtAndItsThreeStopsUsed)
{
    ASSERT_NO_FATAL_FAILURE(StartLevel());
    const int firstCost = box->GetCurrentCost();

    // The bot's ring-ups earn the price.
    ASSERT_TRUE(bot.PlayUntil([&] { return box->GetState() == UpgradeBoxState::readyForUse && HandFree(); },
                              120 * StepsPerSecond))
        << "approval " << harness.FindAs<ApprovalMeter>("ApprovalMeter")->GetApproval();
    ClickPriceStrip();
    ASSERT_TRUE(bot.PlayUntil([&] { return box->IsInUse(); }, 5 * StepsPerSecond));

    // First stop, ended early by a second click.
    ClickButton(box->GetButtons()[0]);
    EXPECT_TRUE(belt->IsStopped());
    PlaySeconds(1.0f);
    EXPECT_TRUE(belt->IsStopped());
    ClickButton(box->GetButtons()[0]);
    EXPECT_FALSE(belt->IsStopped());
    EXPECT_EQ(box->GetUsesLeft(), 2);

    // Two more that run out.
    const float pause = harness.FindAs<QuillbeckLevel>("QuillbeckLevel")->GetConveyerUpgradePauseTime();
    for (int k = 1; k < 3; ++k)
    {
        ClickButton(box->GetButtons()[k]);
        EXPECT_TRUE(belt->IsStopped()) << k;
        PlaySeconds(pause + 0.1f);
        EXPECT_FALSE(belt->IsStopped()) << k;
    }
    EXPECT_FALSE(box->IsInUse());
    EXPECT_NE(box->GetState(), UpgradeBoxState::disabled);
    EXPECT_GT(box->GetCurrentCost(), firstCost);
    EXPECT_GT(bot.GetCounts().ringUps, 0);
    EXPECT_EQ(harness.CountLogLines("not found"), 0) << harness.Log();
    EXPECT_EQ(harness.CountLogLines("Message box"), 0) << harness.Log();
}
// The picture: approval is given rather than earned, so the run stays short.
TEST_F(BeltStopperWalkTest, PictureOfAStopInUse)
{
    ASSERT_NO_FATAL_FAILURE(StartLevel());
    // Goods ride the belt a while, so the stopped belt shows some.
    bot.SetTakeWithin(260.0f);
    PlaySeconds(6.0f);
    ASSERT_TRUE(bot.PlayUntil([this] { return HandFree(); }, 10 * StepsPerSecond));
    auto* meter = harness.FindAs<ApprovalMeter>("ApprovalMeter");
    meter->AddApproval(static_cast<float>(box->GetCurrentCost()));
    harness.Step();
    ClickPriceStrip();
    ASSERT_TRUE(bot.PlayUntil([&] { return box->IsInUse(); }, 5 * StepsPerSecond));
    ClickButton(box->GetButtons()[0]);
    PlaySeconds(1.0f);
    EXPECT_TRUE(belt->IsStopped());
    EXPECT_EQ(harness.CountLogLines("not found"), 0) << harness.Log();
    harness.Screenshot("PlayBeltStopper");
}
} // namespace
