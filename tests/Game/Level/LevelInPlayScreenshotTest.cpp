// A picture of the first Fashion level in play (<build>/artifacts/LevelInPlay.png,
// taken under Xvfb by tests/System/LevelInPlayScreenshot.sh): the level bot
// plays until goods ride the belt, a cart is part filled, another is ready and
// rung-up dollars fly to the meter.
#include "Game/LevelBot.h"

#include "Floor/Conveyer.h"
#include "Floor/CustomerCart.h"
#include "Floor/CustomerStation.h"
#include "Floor/CustomerTray.h"
#include "Floor/GamePiece.h"
#include "Foundation/AnimatedSpriteObject.h"
#include "Level/GameMode.h"
#include "Level/LevelManager.h"

#include <gtest/gtest.h>

using namespace Quillbeck;
using GameTest::LevelBot;
using GameTest::PlayHarness;

TEST(LevelInPlayScreenshotTest, LevelInPlay)
{
    GameTest::PlayHarnessOptions options;
    options.seed = 7;
    PlayHarness harness(options);
    LevelBot bot(harness);
    // Ready carts wait to be filled, so one stands ready while others fill.
    bot.SetWaitForFullCarts(true);
    // Goods ride the belt a while before they are taken.
    bot.SetTakeWithin(260.0f);
    LevelManager* manager = LevelManager::Instance();
    manager->LoadProgression();
    manager->StartCareer();
    manager->SetCurrentLevel(0, 0);
    harness.Push(new GameMode(false));
    ASSERT_TRUE(bot.PlayThroughScreens(3000));
    const auto inPlay = [&]
    {
        int ready = 0;
        int partFilled = 0;
        for (Brantle::Object* object : harness.FindType("CustomerStation"))
        {
            auto* station = dynamic_cast<CustomerStation*>(object);
            if (!station || !station->GetCart() || !station->GetTray())
                continue;
            if (station->GetCart()->IsReady())
                ++ready;
            else if (station->GetTray()->GetGrid().CountFilled() > 0)
                ++partFilled;
        }
        // Goods out of the belt's start and dollars in the air.
        int goods = 0;
        for (Brantle::Object* object : harness.FindType("Conveyer"))
            if (auto* belt = dynamic_cast<Conveyer*>(object))
                for (const GamePiece* piece : belt->GetPiecesInOrder())
                    if (belt->RearDistanceFromStart(piece->GetBounds()) > Conveyer::StartCoverPixels)
                        ++goods;
        int dollars = 0;
        for (Brantle::Object* object : harness.FindType("FlyingDollar"))
            if (auto* dollar = dynamic_cast<AnimatedSpriteObject*>(object); dollar && dollar->IsVisible())
                ++dollars;
        return ready > 0 && partFilled > 0 && goods > 0 && dollars >= 4;
    };
    EXPECT_TRUE(bot.PlayUntil(inPlay, 50 * 240)) << harness.Log();
    harness.Screenshot("LevelInPlay");
    EXPECT_EQ(harness.CountLogLines("Message box"), 0) << harness.Log();
    EXPECT_EQ(harness.CountLogLines("not found"), 0) << harness.Log();
}
