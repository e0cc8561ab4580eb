// Pictures of the endless screens as a player sees them, written to
// <build>/artifacts under a display (xvfb-run); without one the screenshots
// are skipped and only the screens' building is checked. The second test
// shows them at the largest numbers a run can reach.
#include "Game/EndlessLargestValues.h"
#include "Game/Screens/EndlessScreensFixture.h"

#include "Framework/ControlObject.h"
#include "Graphics/Font.h"
#include "Level/GameMode.h"
#include "Screens/EndlessLevelBreakMode.h"
#include "Screens/EndlessLevelLoseMode.h"
#include "Screens/EndlessLevelSelectMode.h"
#include "Screens/EndlessLevelSummaryMode.h"
#include "Screens/EndlessUnlockMode.h"
#include "Screens/LoadSavedGameMode.h"
#include "Screens/MainMenuMode.h"

using namespace Quillbeck;

namespace
{
class EndlessScreenshotsTest : public EndlessTest::EndlessScreenTest
{
protected:
    // The play screen of the Fashion shift, its intro still open.
    void StartShift()
    {
        harness.Push(new GameMode(true));
        ASSERT_EQ(harness.Stack().back(), "EndlessLevelIntroMode") << harness.Log();
    }
};

TEST_F(EndlessScreenshotsTest, AllSevenScreens)
{
    LevelManager* manager = LevelManager::Instance();
    manager->SetEndlessUnlocked(0, true);
    manager->SetEndlessUnlocked(1, true);
    manager->SetEndlessUnlocked(3, true);
    harness.Push(new MainMenuMode, Brantle::ModeChangeReplace);
    harness.Push(new EndlessLevelSelectMode);
    harness.Move(380, 190);
    harness.Step(10);
    harness.Screenshot("EndlessLevelSelect");

    // Over a screen that draws (the main menu stands in empty here).
    harness.Push(new LoadSavedGameMode);
    harness.StepSeconds(1.0f);
    harness.Screenshot("LoadSavedGame");
    harness.Push(nullptr, Brantle::ModeChangePop);

    StartShift();
    harness.StepSeconds(1.5f);
    harness.Screenshot("EndlessLevelIntro");
    PopTop();

    EndlessGame* run = EndlessGame::Instance();
    run->SetShiftNumber(3);
    run->SetTotalDollars(2400);
    run->SetUpgradeCash(230);
    harness.Push(new EndlessLevelSummaryMode(80));
    harness.StepSeconds(3.2f);
    harness.Screenshot("EndlessLevelSummary");
    PopTop();

    // Two rows: one bought with an affordable upgrade, one too dear.
    std::vector<EndlessPowerupSlot> rows(2);
    EndlessPowerup sweets{PowerupType::Sweets, 0, 60, true};
    EndlessPowerup superSweets{PowerupType::SuperSweets, 0, 120, false};
    EndlessPowerup clock{PowerupType::ClockStop, 0, 400, false};
    rows[0].AddPowerup(sweets);
    rows[0].AddPowerup(superSweets);
    rows[1].AddPowerup(clock);
    run->GetSlots() = rows;
    harness.Push(new EndlessLevelBreakMode);
    EndlessTest::SettleBreak(harness);
    harness.Step(10);
    auto* infoArea = harness.FindAs<Brantle::ControlObject>("BuyInfo 0");
    ASSERT_NE(infoArea, nullptr) << testing::PrintToString(harness.Stack());
    const Brantle::Rect<float>& info = infoArea->GetBounds();
    harness.Move(info.x + 40, info.y + 20);
    harness.Step(5);
    harness.Screenshot("EndlessLevelBreak");
    PopTop();

    run->SetShiftNumber(4);
    harness.Push(new EndlessLevelLoseMode(false, 1500, 1320, 4, 3));
    harness.StepSeconds(4.5f);
    harness.Screenshot("EndlessLevelLose");
    PopTop();

    harness.Push(new EndlessUnlockMode);
    harness.StepSeconds(1.3f);
    harness.Screenshot("EndlessUnlock");
    EXPECT_EQ(harness.CountLogLines("Message box"), 0) << harness.Log();
}

// EndlessSummaryFirstShift.png, EndlessBreakLargest.png,
// EndlessBreakAllBought.png, EndlessLoseFirstPlace.png and
// EndlessLoseLowerPlace.png: every number at the largest value of
// GameTest::FindEndlessLargest; the lose screens after too many mistakes, so
// that their X's show; EndlessLoseWidestLevelName.png: the widest career
// level's name in the header. Its own test, so that each screenshot run stays short.
class EndlessLargestScreenshotsTest : public EndlessScreenshotsTest
{
};

TEST_F(EndlessLargestScreenshotsTest, SummaryBreakAndLoseScreens)
{
    const GameTest::EndlessLargest largest = GameTest::FindEndlessLargest();
    ASSERT_GT(largest.overtime, 0);
    LevelManager* manager = LevelManager::Instance();
    EndlessGame* run = EndlessGame::Instance();

    // After a run's first shift all the cash is new.
    manager->SelectEndlessDepartment(largest.overtimeDepartment);
    ResetEndlessGame();
    run->SetShiftNumber(1);
    run->SetUpgradeCash(largest.overtime);
    harness.Push(new EndlessLevelSummaryMode(largest.overtime));
    harness.StepSeconds(3.2f);
    EXPECT_EQ(Numbers(), (std::vector<int>{largest.overtime, 0, largest.overtime}));
    harness.Screenshot("EndlessSummaryFirstShift");
    PopTop();

    // The most rows, each offering its dearest goodie (all before it bought),
    // with the run's largest savings.
    manager->SelectEndlessDepartment(largest.slotsDepartment);
    ResetEndlessGame();
    StartShift();
    while (harness.Stack().size() > 1)
        PopTop();
    ASSERT_EQ(run->GetSlots().size(), static_cast<std::size_t>(largest.slots));
    for (EndlessPowerupSlot& slot : run->GetSlots())
        for (std::size_t i = 1; i < slot.GetPowerups().size(); ++i)
            slot.PurchaseNextPowerup();
    run->SetUpgradeCash(largest.upgradeCash);
    harness.Push(new EndlessLevelBreakMode);
    EndlessTest::SettleBreak(harness);
    harness.Move(780, 590);
    harness.Step(10);
    harness.Screenshot("EndlessBreakLargest");
    PopTop();

    // The same rows with every goodie bought: only owned goodies show.
    for (EndlessPowerupSlot& slot : run->GetSlots())
        slot.PurchaseNextPowerup();
    harness.Push(new EndlessLevelBreakMode);
    EndlessTest::SettleBreak(harness);
    harness.Move(780, 590);
    harness.Step(10);
    harness.Screenshot("EndlessBreakAllBought");
    PopTop();

    // The department with the longest name, the longest run, at the top
    // place of the table and at its last.
    manager->SelectEndlessDepartment(DepartmentType::Housewares);
    const int shift = largest.passedShifts + 1;
    const struct
    {
        int rank;
        const char* picture;
    } places[] = {{1, "EndlessLoseFirstPlace"}, {10, "EndlessLoseLowerPlace"}};
    for (const auto& place : places)
    {
        run->SetShiftNumber(shift);
        run->SetTotalDollars(largest.total);
        harness.Push(new EndlessLevelLoseMode(true, largest.lastQuota, largest.shiftTake, shift, place.rank));
        harness.StepSeconds(4.5f);
        EXPECT_TRUE(Visible("HighScoreText")) << place.picture;
        harness.Screenshot(place.picture);
        PopTop();
        harness.Step();
    }

    // The screen names a career level at random: the widest of them beside the department.
    harness.Push(new EndlessLevelLoseMode(false, largest.lastQuota, largest.shiftTake, shift, -1));
    harness.StepSeconds(4.5f);
    auto* nameplate = harness.FindAs<Brantle::TextSpriteObject>("NameplateText");
    ASSERT_NE(nameplate, nullptr);
    std::wstring widest;
    for (int level = 1; level <= manager->GetTotalLevelCount(); ++level)
    {
        const std::wstring name =
            GameTextManager::Instance()->GetText("nameplate.level" + std::to_string(level));
        if (nameplate->GetFont()->GetTextWidth(name.c_str()) >
            nameplate->GetFont()->GetTextWidth(widest.c_str()))
            widest = name;
    }
    nameplate->SetText(widest);
    harness.Step();
    harness.Screenshot("EndlessLoseWidestLevelName");
    EXPECT_EQ(harness.CountLogLines("Message box"), 0) << harness.Log();
}
} // namespace
