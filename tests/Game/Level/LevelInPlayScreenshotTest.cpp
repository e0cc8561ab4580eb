// A picture of the first Fashion level in play (<build>/artifacts/LevelInPlay.png,
// taken under Xvfb by tests/System/LevelInPlayScreenshot.sh): the level bot
// plays until goods ride the belt, a cart is part filled, another is ready and
// rung-up dollars fly to the meter.
#include "Game/LevelBot.h"

#include "Floor/Conveyer.h"
#include "Floor/CustomerCart.h"
#include "Floor/CustomerStation.h"
#include "Floor/CustomerTray.h"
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
    LevelManager* manager = LevelManager::Instance();
    manager->LoadProgression();
    manager->StartCareer();
    manager->SetCurrentLevel(0, 0);
    harness.Push(new GameMode(false));
    ASSERT_TRUE(bot.PlayThroughScreens(3000));
    const auto inPlay = [&]
    {
        int ready = 0;
        for (Brantle::Object* object : harness.FindType("CustomerStation"))
        {
            auto* station = dynamic_cast<CustomerStation*>(object);
            if (!station || !station->GetCart() || !station->GetTray())
                continue;
            if (station->GetCart()->IsReady())
                ++ready;
        }
        int goods = 0;
        for (Brantle::Object* object : harness.FindType("Conveyer"))
            if (auto* belt = dynamic_cast<Conveyer*>(object))
                goods += static_cast<int>(belt->GetPiecesInOrder().size());
        return ready > 0 && goods >= 2 && harness.FindType("FlyingDollar").size() >= 3;
    };
    EXPECT_TRUE(bot.PlayUntil(inPlay, 50 * 240)) << harness.Log();
    harness.Screenshot("LevelInPlay");
    EXPECT_EQ(harness.CountLogLines("Message box"), 0) << harness.Log();
    EXPECT_EQ(harness.CountLogLines("not found"), 0) << harness.Log();
}
