// Pictures of the play screen's meters (build-test/artifacts/GameModeHud.png,
// GameModeHudSuperGoal.png and GameModeHudEndless.png) and of an endless tip
// pointing at the top of the floor (EndlessTipTop.png), then of the endless
// meters at the largest numbers a run reaches (EndlessHudLargest.png: the
// most overtime, EndlessHudLastShift.png: the largest quota and shift) and of
// the tip with the most lines (TipFull.png), taken under Xvfb by
// tests/System/HudScreenshots.sh.
#include "Game/EndlessLargestValues.h"
#include "Game/Level/StraightToPlay.h"
#include "Game/PlayHarness.h"

#include "Foundation/GameTextManager.h"
#include "Level/ApprovalMeter.h"
#include "Level/DollarMeter.h"
#include "Level/EndlessGame.h"
#include "Level/GameInterruptMode.h"
#include "Level/MrBoffoMeter.h"
#include "Level/TutorialEventManager.h"
#include "Level/TutorialEventPointer.h"

#include "Base/Rect.h"
#include "Graphics/Font.h"
#include "Graphics/WrappedTextLines.h"
#include "Resources/ResourcePtr.h"

#include <gtest/gtest.h>

using namespace Quillbeck;
using GameTest::PlayHarness;

namespace
{
TEST(HudScreenshotTest, PlayScreenMeters)
{
    PlayHarness harness;
    // No tutorial boxes over the meters.
    TutorialEventManager::Instance()->SetEnabled(false);
    LevelTest::PlayCareerLevel(harness, 0, 0);
    harness.Step();
    auto* approval = harness.FindAs<ApprovalMeter>("ApprovalMeter");
    auto* dollars = harness.FindAs<DollarMeter>("DollarMeter");
    ASSERT_NE(approval, nullptr);
    ASSERT_NE(dollars, nullptr);
    approval->AddApproval(3.5f);
    for (int i = 0; i < dollars->GetGoal() * 3 / 5; ++i)
        dollars->OnDollarArrived();
    harness.StepSeconds(1.5f);
    harness.Screenshot("GameModeHud");
    // Past the goal the plaque names the super goal.
    while (!dollars->IsOverGoal() && dollars->HasExpertGoal())
        dollars->OnDollarArrived();
    harness.StepSeconds(1.5f);
    harness.Screenshot("GameModeHudSuperGoal");

    harness.Push(nullptr, Brantle::ModeChangePop);
    LevelTest::PlayEndlessShift(harness, DepartmentType::Fashion);
    harness.Step();
    dollars = harness.FindAs<DollarMeter>("DollarMeter");
    approval = harness.FindAs<ApprovalMeter>("ApprovalMeter");
    ASSERT_NE(dollars, nullptr);
    approval->AddApproval(5.0f);
    for (int i = 0; i < dollars->GetGoal() + 85; ++i)
        dollars->OnDollarArrived();
    harness.Step(10);
    EXPECT_EQ(harness.CountLogLines("Message box"), 0) << harness.Log();
    harness.Screenshot("GameModeHudEndless");
    // A customer's request at the top of the floor: the box stays on the screen.
    harness.Push(new GameInterruptMode(
        new TutorialEventPointer({520.0f, 30.0f}, TutorialEventPointer::BottomRight,
                                 GameTextManager::Instance()->GetText("gametext.TutorialObjectRequest")),
        Brantle::Rect<float>(500.0f, 20.0f, 40.0f, 20.0f)));
    harness.Step(5);
    harness.Screenshot("EndlessTipTop");
    harness.Push(nullptr, Brantle::ModeChangePop);
    harness.Step();
    ResetEndlessGame();
    TutorialEventManager::Instance()->SetEnabled(true);
}

TEST(HudLargestScreenshotTest, EndlessMetersAndFullTip)
{
    PlayHarness harness;
    TutorialEventManager* tutorials = TutorialEventManager::Instance();
    tutorials->SetEnabled(false);
    const GameTest::EndlessLargest largest = GameTest::FindEndlessLargest();
    LevelTest::PlayEndlessShift(harness, largest.overtimeDepartment);
    harness.Step();
    auto* dollars = harness.FindAs<DollarMeter>("DollarMeter");
    auto* approval = harness.FindAs<ApprovalMeter>("ApprovalMeter");
    ASSERT_NE(dollars, nullptr);
    ASSERT_NE(approval, nullptr);
    approval->AddApproval(1000.0f);
    for (int i = 0; i < dollars->GetGoal() + largest.overtime; ++i)
        dollars->OnDollarArrived();
    harness.StepSeconds(1.5f);
    harness.Screenshot("EndlessHudLargest");

    // The last shift the longest run passes: the largest quota and shift number.
    harness.Push(nullptr, Brantle::ModeChangePop);
    LevelManager::Instance()->SelectEndlessDepartment(largest.shiftsDepartment);
    ResetEndlessGame();
    EndlessGame::Instance()->SetShiftNumber(largest.passedShifts - 1);
    harness.Push(new GameMode(true));
    LevelTest::PopToPlay(harness);
    harness.Step();
    dollars = harness.FindAs<DollarMeter>("DollarMeter");
    ASSERT_NE(dollars, nullptr);
    ASSERT_LE(dollars->GetGoal(), largest.shiftsDepartmentTake);
    for (int i = 0; i < largest.shiftsDepartmentTake; ++i)
        dollars->OnDollarArrived();
    // Soon: this late the belt is so fast that goods fall off within a second.
    // Late enough for the owner's words to show in his bubble.
    harness.StepSeconds(MrBoffoMeter::BubbleTextDelay + 0.1f);
    harness.Screenshot("EndlessHudLastShift");

    // The tutorial text that wraps to the most lines in the box, as the box wraps it.
    Brantle::Graphics::Font* font = Brantle::ResourcePtr<Brantle::Graphics::Font>("Komika12").Get();
    ASSERT_NE(font, nullptr);
    std::wstring fullest;
    int most = 0;
    for (int type = 0; type < TutorialEventManager::EventTypeCount; ++type)
    {
        const std::string& key = tutorials->GetEvent(type).textId;
        if (key.empty())
            continue;
        const std::wstring text = GameTextManager::Instance()->GetText(key);
        Brantle::Graphics::WrappedTextLines lines;
        lines.Find(*font, text.c_str(), TutorialEventPointer::TextWrapWidth);
        if (lines.GetLineCount() > most)
        {
            most = lines.GetLineCount();
            fullest = text;
        }
    }
    harness.Push(new GameInterruptMode(
        new TutorialEventPointer({400.0f, 300.0f}, TutorialEventPointer::Automatic, fullest),
        Brantle::Rect<float>(390.0f, 290.0f, 20.0f, 20.0f)));
    harness.Step(5);
    harness.Screenshot("TipFull");
    harness.Push(nullptr, Brantle::ModeChangePop);
    harness.Step();
    EXPECT_EQ(harness.CountLogLines("Message box"), 0) << harness.Log();
    ResetEndlessGame();
    tutorials->SetEnabled(true);
}
} // namespace
