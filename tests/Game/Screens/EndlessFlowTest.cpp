// A whole endless run through the real screens, on the data set with a short
// first shift: select, intro, a shift the level bot passes on the floor,
// summary, break with a purchase, and the next shift.
#include "Game/Screens/EndlessScreensFixture.h"

#include "Game/LevelBot.h"

#include "Framework/ImageSpriteObject.h"
#include "Level/GameMode.h"
#include "Level/QuillbeckLevel.h"
#include "Screens/EndlessLevelBreakMode.h"
#include "Screens/EndlessLevelIntroMode.h"
#include "Screens/EndlessLevelSelectMode.h"
#include "Screens/EndlessLevelSummaryMode.h"
#include "Screens/MainMenuMode.h"

using namespace Quillbeck;
using EndlessTest::Last;

namespace
{
// Steps until the named screen is on top, for at most limit steps, and returns whether it got
// there.
bool StepUntilTop(GameTest::PlayHarness& harness, const std::string& name, int limit)
{
    for (int i = 0; i < limit && harness.Stack().back() != name; ++i)
        harness.Step();
    return harness.Stack().back() == name;
}

TEST(EndlessFlowTest, SelectPlayPassBuyAndStartTheNextShift)
{
    EndlessTest::DataCopy data;
    // A 60 s shift with a goal of 40 that does not wait for the last customer lets the bot pass in
    // bounded time.
    data.ReplaceAttribute("levels/FashionEndless.xml", "shiftLength", "60");
    data.ReplaceAttribute("levels/FashionEndless.xml", "shiftDollarGoalStart", "40");
    data.ReplaceAttribute("levels/FashionEndless.xml", "waitForLastCustomerToEndShift", "0");
    GameTest::PlayHarnessOptions options;
    options.dataFolder = data.Folder();
    GameTest::PlayHarness harness(options);
    EndlessTest::SelectProfileAgain();
    LevelManager* manager = LevelManager::Instance();
    // Department 0 is unlocked so the Fashion card can be chosen.
    manager->SetEndlessUnlocked(0, true);
    manager->StartEndless();
    // Replacing the base with the main menu makes the bottom of the stack known for the stack
    // checks.
    harness.Push(new MainMenuMode, Brantle::ModeChangeReplace);
    harness.Push(new EndlessLevelSelectMode);

    auto* card = harness.FindAs<Brantle::ImageSpriteObject>("EndlessFashionSelected");
    ASSERT_NE(card, nullptr);
    // Move, press and release 50 pixels inside the card select it the way a mouse would.
    harness.Move(card->GetLocation().x + 50, card->GetLocation().y + 50);
    harness.Press(card->GetLocation().x + 50, card->GetLocation().y + 50);
    harness.Release(card->GetLocation().x + 50, card->GetLocation().y + 50);
    harness.Click("Play");
    harness.Step();
    EXPECT_EQ(harness.Stack(), (std::vector<std::string>{"MainMenuMode", "EndlessLevelSelectMode", "GameMode",
                                                         "EndlessLevelIntroMode"}))
        << harness.Log();
    EXPECT_EQ(harness.TopAs<EndlessLevelIntroMode>()->GetShiftNumber(), 1);
    // OK is not there before 1.1 s.
    harness.StepSeconds(1.0f);
    // OK is not there at 1.0 s, so this try does nothing and the intro stays on top.
    harness.TryClick("OK");
    harness.StepSeconds(0.2f);
    EXPECT_EQ(harness.Stack().back(), "EndlessLevelIntroMode");
    harness.Click("OK");
    ASSERT_TRUE(StepUntilTop(harness, "GameMode", 100));

    auto* level = harness.FindAs<QuillbeckLevel>("QuillbeckLevel");
    ASSERT_NE(level, nullptr);
    GameTest::LevelBot bot(harness);
    // 50 × 90 steps bound the play to 90 s of game time at 50 steps per second.
    ASSERT_TRUE(bot.PlayLevel(50 * 90)) << "still playing after 90 s";
    ASSERT_EQ(harness.Stack().back(), "EndlessLevelSummaryMode") << harness.Log();
    // The extra is the takings above the quota, and the summary must report exactly that amount.
    const int extra = level->GetDollars() - level->GetShiftQuota();
    ASSERT_GT(extra, 0);
    const int total = EndlessGame::Instance()->GetUpgradeCash();
    EXPECT_EQ(harness.TopAs<EndlessLevelSummaryMode>()->GetExtraCash(), extra);
    harness.StepSeconds(2.9f);
    harness.Click("OK");
    ASSERT_TRUE(StepUntilTop(harness, "EndlessLevelBreakMode", 200)) << harness.Log();
    EndlessTest::SettleBreak(harness);
    // Upgrade cash read at the summary equals the extra, since the first shift is the only one
    // that has earned any.
    EXPECT_EQ(total, extra);

    // The cheapest goodie is bought.
    const std::vector<EndlessPowerupSlot>& slots = EndlessGame::Instance()->GetSlots();
    // The strict less-than keeps the first slot on a tie of the lowest cost.
    int cheapest = -1;
    for (int i = 0; i < static_cast<int>(slots.size()); ++i)
        if (cheapest < 0 || slots[i].GetNextPowerup().cost < slots[cheapest].GetNextPowerup().cost)
            cheapest = i;
    ASSERT_GE(cheapest, 0);
    const int cost = slots[cheapest].GetNextPowerup().cost;
    // A cost no greater than the extra shows the purchase can be afforded; afterwards the cash
    // falls by exactly that cost.
    ASSERT_LE(cost, extra);
    harness.Click("BuyButton " + std::to_string(cheapest));
    EXPECT_EQ(EndlessGame::Instance()->GetUpgradeCash(), extra - cost);

    // The second click must not start another shift: the stack ends as it did for shift 1, now at
    // shift 2.
    harness.Click("NextShift");
    harness.Click("NextShift");
    harness.Step();
    EXPECT_EQ(harness.Stack(), (std::vector<std::string>{"MainMenuMode", "EndlessLevelSelectMode", "GameMode",
                                                         "EndlessLevelIntroMode"}));
    EXPECT_EQ(harness.TopAs<EndlessLevelIntroMode>()->GetShiftNumber(), 2);
    EXPECT_TRUE(EndlessGame::Instance()->GetSlots()[cheapest].GetPurchasedPowerup().purchased);
    // No message box may appear anywhere in the run.
    EXPECT_EQ(harness.CountLogLines("Message box"), 0) << harness.Log();
    ResetEndlessGame();
}
} // namespace
