// An endless run walked as a player walks it, on the data set, with the level
// bot at the checkout, over two starts of the game on the same user data.
#include "Game/CareerWalk.h"
#include "Game/Screens/EndlessScreensFixture.h"

#include "Engine/Platform/TempFolder.h"
#include "Framework/ImageSpriteObject.h"
#include "Level/QuillbeckLevel.h"
#include "Screens/EndlessLevelIntroMode.h"
#include "Screens/EndlessLevelLoseMode.h"
#include "Screens/EndlessLevelSummaryMode.h"
#include "Screens/MainMenuMode.h"

using namespace Quillbeck;
using namespace CareerWalk;

namespace
{
struct RunState
{
    int shiftNumber = 0;
    int totalDollars = 0;
    int upgradeCash = 0;
    std::vector<std::vector<EndlessPowerup>> powerups;
};

RunState CurrentRun()
{
    const EndlessGame& run = *EndlessGame::Instance();
    RunState state{run.GetShiftNumber(), run.GetTotalDollars(), run.GetUpgradeCash(), {}};
    for (const EndlessPowerupSlot& slot : run.GetSlots())
        state.powerups.push_back(slot.GetPowerups());
    return state;
}

// On the department select screen: the Fashion picture, then "Play".
void PickFashionAndPlay(PlayHarness& harness)
{
    auto* card = harness.FindAs<Brantle::ImageSpriteObject>("EndlessFashionSelected");
    ASSERT_NE(card, nullptr);
    const Brantle::Vector2<float> at = card->GetLocation() + Brantle::Vector2<float>(50.0f, 50.0f);
    harness.Move(at.x, at.y);
    harness.Press(at.x, at.y);
    harness.Release(at.x, at.y);
    harness.Click("Play");
}

// The shift intro's OK once it shows, then play.
void CloseShiftIntro(PlayHarness& harness, int shift)
{
    ASSERT_TRUE(StepUntilTop(harness, "EndlessLevelIntroMode", 100))
        << testing::PrintToString(harness.Stack());
    EXPECT_EQ(harness.TopAs<EndlessLevelIntroMode>()->GetShiftNumber(), shift);
    harness.StepSeconds(1.2f);
    harness.Click("OK");
    ASSERT_TRUE(StepUntilTop(harness, "GameMode", 100)) << testing::PrintToString(harness.Stack());
}

// First start: the main menu's endless button, the Fashion department, a
// first shift the bot passes, its summary, the break with the cheapest goodie
// bought, the second shift, and a close request ten seconds into it. Next
// start on the same user data: the endless button offers the saved run,
// "Yes" continues it at the second shift, which the bot loses on purpose (no
// good leaves the belt); the lose screen's OK ends at the select screen, where
// a new run starts from its first shift and is the one a close saves.
TEST(EndlessWalkTest, ShiftBreakNextShiftCloseThenTheNextStartContinuesTheRunAndLosesIt)
{
    TempFolder home;
    GameTest::PlayHarnessOptions options;
    options.userDataHome = home.Path();
    RunState saved;
    {
        PlayHarness harness(options);
        EndlessTest::SelectProfileAgain();
        ResetEndlessGame();
        LevelManager::Instance()->SetEndlessUnlocked(0, true);
        harness.Push(new MainMenuMode, Brantle::ModeChangeReplace);
        ClickMenuButton(harness, "EndlessMode");
        ASSERT_EQ(harness.Stack().back(), "EndlessLevelSelectMode");
        harness.StepSeconds(1.0f);
        ASSERT_NO_FATAL_FAILURE(PickFashionAndPlay(harness));
        ASSERT_NO_FATAL_FAILURE(CloseShiftIntro(harness, 1));
        EXPECT_EQ(LevelManager::Instance()->GetEndlessDepartmentIndex(), 0);

        auto* level = harness.FindAs<QuillbeckLevel>("QuillbeckLevel");
        ASSERT_NE(level, nullptr);
        LevelBot bot(harness);
        ASSERT_TRUE(bot.PlayLevel(50 * 400)) << "still in the first shift after 400 s";
        ASSERT_EQ(harness.Stack().back(), "EndlessLevelSummaryMode") << harness.Log();
        const int extra = level->GetDollars() - level->GetShiftQuota();
        EXPECT_EQ(harness.TopAs<EndlessLevelSummaryMode>()->GetExtraCash(), extra);
        harness.StepSeconds(3.0f);
        harness.Click("OK");
        ASSERT_TRUE(StepUntilTop(harness, "EndlessLevelBreakMode", 200))
            << testing::PrintToString(harness.Stack());
        EndlessTest::SettleBreak(harness);
        EXPECT_EQ(EndlessGame::Instance()->GetShiftNumber(), 1);
        EXPECT_EQ(EndlessGame::Instance()->GetUpgradeCash(), extra);

        const std::vector<EndlessPowerupSlot>& slots = EndlessGame::Instance()->GetSlots();
        int cheapest = -1;
        for (int i = 0; i < static_cast<int>(slots.size()); ++i)
            if (cheapest < 0 || slots[i].GetNextPowerup().cost < slots[cheapest].GetNextPowerup().cost)
                cheapest = i;
        ASSERT_GE(cheapest, 0);
        if (slots[cheapest].GetNextPowerup().cost <= extra)
        {
            harness.Click("BuyButton " + std::to_string(cheapest));
            EXPECT_TRUE(slots[cheapest].GetPurchasedPowerup().purchased);
        }
        harness.Click("NextShift");
        ASSERT_NO_FATAL_FAILURE(CloseShiftIntro(harness, 2));
        EXPECT_EQ(harness.Stack(),
                  (std::vector<std::string>{"MainMenuMode", "EndlessLevelSelectMode", "GameMode"}));

        LevelBot second(harness);
        second.PlayUntil([] { return false; }, 50 * 10);
        ASSERT_EQ(harness.Stack().back(), "GameMode");
        saved = CurrentRun();
        const std::filesystem::path save = harness.ProfileFolder() / "EndlessSave.uad";
        EXPECT_FALSE(std::filesystem::exists(save));
        ASSERT_TRUE(harness.Close());
        EXPECT_TRUE(std::filesystem::exists(save));
        ExpectCleanLog(harness);
    }

    ResetEndlessGame();
    PlayHarness harness(options);
    EndlessTest::SelectProfileAgain();
    LevelManager* manager = LevelManager::Instance();
    harness.Push(new MainMenuMode, Brantle::ModeChangeReplace);
    ClickMenuButton(harness, "EndlessMode");
    ASSERT_EQ(harness.Stack().back(), "LoadSavedGameMode");
    harness.StepSeconds(0.8f);
    harness.Click("Yes");
    ASSERT_NO_FATAL_FAILURE(CloseShiftIntro(harness, 2));
    const RunState loaded = CurrentRun();
    EXPECT_EQ(loaded.shiftNumber, saved.shiftNumber);
    EXPECT_EQ(loaded.totalDollars, saved.totalDollars);
    EXPECT_EQ(loaded.upgradeCash, saved.upgradeCash);
    EXPECT_EQ(loaded.powerups, saved.powerups);
    EXPECT_EQ(manager->GetEndlessDepartmentIndex(), 0);
    // The run can be continued once.
    EXPECT_FALSE(std::filesystem::exists(harness.ProfileFolder() / "EndlessSave.uad"));

    auto* level = harness.FindAs<QuillbeckLevel>("QuillbeckLevel");
    ASSERT_NE(level, nullptr);
    LevelBot idle(harness);
    idle.SetPlacingGoods(false);
    ASSERT_TRUE(idle.PlayLevel(50 * 400)) << "still in the second shift after 400 s";
    auto* lose = harness.TopAs<EndlessLevelLoseMode>();
    ASSERT_NE(lose, nullptr) << testing::PrintToString(harness.Stack());
    EXPECT_EQ(lose->GetShiftNumber(), 2);
    const int total = saved.totalDollars + lose->GetShiftSale();
    EXPECT_EQ(EndlessGame::Instance()->GetTotalDollars(), total);
    EXPECT_EQ(manager->GetDepartment(0).endlessLevel.highScore, total);
    const int rank = lose->GetHighScoreRank();

    harness.StepSeconds(4.5f);
    harness.Click("OK");
    harness.Step();
    std::vector<std::string> stack = harness.Stack();
    ASSERT_FALSE(stack.empty());
    EXPECT_EQ(stack.front(), "EndlessLevelSelectMode");
    EXPECT_EQ(stack.back(), rank > 0 ? "HighScoresMode" : "EndlessLevelSelectMode");
    if (rank > 0)
    {
        harness.StepSeconds(1.0f);
        harness.Click("OK");
        ASSERT_TRUE(StepUntilTop(harness, "EndlessLevelSelectMode", 100));
    }
    // A new run from the select screen starts from its first shift.
    harness.StepSeconds(1.0f);
    ASSERT_NO_FATAL_FAILURE(PickFashionAndPlay(harness));
    ASSERT_NO_FATAL_FAILURE(CloseShiftIntro(harness, 1));
    EXPECT_EQ(EndlessGame::Instance()->GetTotalDollars(), 0);
    EXPECT_EQ(harness.Stack(), (std::vector<std::string>{"EndlessLevelSelectMode", "GameMode"}));
    // A lost run is never saved again; the new one is.
    ASSERT_TRUE(harness.Close());
    const std::string save = ReadFile(harness.ProfileFolder() / "EndlessSave.uad");
    EXPECT_NE(save.find("shiftNumber=\"0\""), std::string::npos) << save;
    ExpectCleanLog(harness);
    ResetEndlessGame();
}
} // namespace
