// The shopping helper on the data set's level that introduces him, played by
// the level bot: he rides the belt, his tutorial box shows, and the bot
// puts him into a cart, squeezed into fewer cells. Under an X server the
// moment is kept as <build>/artifacts/PlayHelper.png
// (tests/System/HelperScreenshots.sh).
#include "Game/LevelBot.h"
#include "Game/PlayHarness.h"

#include "Floor/CustomerTray.h"
#include "Floor/RondoGamePiece.h"
#include "Level/GameMode.h"
#include "Level/LevelManager.h"
#include "Level/QuillbeckLevel.h"
#include "Level/TutorialEventManager.h"

#include <gtest/gtest.h>

using namespace Quillbeck;

namespace
{
RondoGamePiece* HelperOnFloor(const GameTest::PlayHarness& harness)
{
    for (Brantle::Object* object : harness.FindType("GamePiece"))
        if (auto* helper = dynamic_cast<RondoGamePiece*>(object))
            return helper;
    return nullptr;
}
} // namespace

TEST(HelperWalkTest, TheBotPutsTheHelperSqueezedIntoACart)
{
    GameTest::PlayHarnessOptions options;
    options.seed = 7;
    GameTest::PlayHarness harness(options);
    GameTest::LevelBot bot(harness);
    LevelManager* manager = LevelManager::Instance();
    manager->LoadProgression();
    manager->StartCareer();
    // Toys, the ninth level: the helper's first.
    manager->SetCurrentLevel(1, 8);
    harness.Push(new GameMode(false));
    ASSERT_TRUE(bot.PlayThroughScreens(3000)) << testing::PrintToString(harness.Stack());
    ASSERT_GT(harness.FindAs<QuillbeckLevel>("QuillbeckLevel")->GetLevelSettings().maxRondoAppearances, 0);

    const auto playing = [&harness]
    {
        const std::string top = harness.Stack().back();
        return top == "GameMode" || top == "GameInterruptMode";
    };
    ASSERT_TRUE(bot.PlayUntil([&] { return bot.GetCounts().helpersPlaced > 0 || !playing(); }, 50 * 300));
    ASSERT_EQ(bot.GetCounts().helpersPlaced, 1) << testing::PrintToString(harness.Stack());
    RondoGamePiece* helper = HelperOnFloor(harness);
    ASSERT_NE(helper, nullptr);
    EXPECT_NE(dynamic_cast<CustomerTray*>(helper->GetHolder()), nullptr);
    EXPECT_LT(helper->GetSize(), RondoGamePiece::FullSize) << "squeezed";
    EXPECT_TRUE(TutorialEventManager::Instance()->GetEvent(TutorialEventType::RondoAppears).seen)
        << "his tutorial box was shown";
    // The cart's "full" sign pops up over him and goes again.
    for (int i = 0; i < 150 && !harness.FindType("FullBadge").empty(); ++i)
        harness.Step();
    EXPECT_NE(dynamic_cast<CustomerTray*>(helper->GetHolder()), nullptr);
    harness.Screenshot("PlayHelper");
    EXPECT_EQ(harness.CountLogLines("not found"), 0) << harness.Log();
    EXPECT_EQ(harness.CountLogLines("Message box"), 0) << harness.Log();
}
