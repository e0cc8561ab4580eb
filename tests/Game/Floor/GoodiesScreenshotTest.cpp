// Pictures of goodies in play on data-set floors, taken under Xvfb by
// tests/System/GoodiesScreenshots.sh: build-test/artifacts/PlayGoodies.png (a
// Housewares level with lit and dim boxes, a bought product bobbing, thumbs in
// flight, stored goods and the bigger-cart boxes) and EndlessGoodies.png (a
// Fashion shift with the bought clock stop and eraser at work).
#include "Game/PlayHarness.h"

#include "Floor/ClockStopUpgradeBox.h"
#include "Floor/GamePiece.h"
#include "Floor/GamePieceFactory.h"
#include "Floor/GiftUpgradeBox.h"
#include "Floor/MistakeEraserUpgradeBox.h"
#include "Floor/StorageStation.h"
#include "Floor/StorageUnit.h"
#include "Floor/SweetsUpgradeBox.h"
#include "Foundation/GameDefinitions.h"
#include "Framework/CurrentModeScope.h"
#include "Level/ApprovalMeter.h"
#include "Level/EndlessGame.h"
#include "Level/EndlessPowerupSlot.h"
#include "Level/GameMode.h"
#include "Level/LevelManager.h"
#include "Level/QuillbeckLevel.h"
#include "Level/TutorialEventManager.h"

#include <gtest/gtest.h>

using namespace Quillbeck;
using Brantle::Vector2;

namespace
{
// Walks the objects the harness lists under the type name and returns the first that casts to T,
// or nullptr if none does; every goodie box is listed as "UpgradeBox", so the cast is what picks
// the wanted kind.
template <class T> T* FirstOfType(GameTest::PlayHarness& harness, const char* type)
{
    for (Brantle::Object* object : harness.FindType(type))
        if (auto* found = dynamic_cast<T*>(object))
            return found;
    return nullptr;
}

// Presses and releases at the middle of the bounds; for bounds at x 100 with width 40 the click
// lands at x 120. A null object fails the assertion and returns from this helper only.
void ClickCentreOf(GameTest::PlayHarness& harness, const MyMovingObject* object)
{
    ASSERT_NE(object, nullptr);
    const Brantle::Rect<float>& b = object->GetBounds();
    harness.Press(b.x + b.width / 2.0f, b.y + b.height / 2.0f);
    harness.Release(b.x + b.width / 2.0f, b.y + b.height / 2.0f);
}

// Brings the meter to exactly the given amount: all current approval is spent first, then the new
// amount is added.
void SetApproval(GameTest::PlayHarness& harness, float approval)
{
    auto* meter = harness.FindAs<ApprovalMeter>("ApprovalMeter");
    ASSERT_NE(meter, nullptr);
    meter->SpendApproval(meter->GetApproval());
    meter->AddApproval(approval);
}

// After GameMode is pushed, every mode left above it is popped until GameMode is on top of the
// stack.
void Play(GameTest::PlayHarness& harness)
{
    harness.Push(new GameMode(false));
    while (harness.Stack().back() != "GameMode")
        harness.Push(nullptr, Brantle::ModeChangePop);
}

TEST(GoodiesScreenshotTest, GoodiesInPlay)
{
    GameTest::PlayHarness harness;
    // Tutorial events stay off for the whole test and are switched back on at its end, since the
    // manager is a shared instance.
    TutorialEventManager::Instance()->SetEnabled(false);
    LevelManager* manager = LevelManager::Instance();
    manager->LoadProgression();
    manager->StartCareer();
    // The level is chosen before Play, so the GameMode pushed there builds this level.
    manager->SetCurrentLevel(2, 2);
    Play(harness);
    harness.StepSeconds(4.0f);

    // Stored goods on the shelf.
    auto* station = FirstOfType<StorageStation>(harness, "StorageStation");
    ASSERT_NE(station, nullptr);
    ASSERT_NE(station->GetUnit(), nullptr);
    {
        // The play screen is the current mode while the factory makes and adds the stored pieces.
        Brantle::CurrentModeScope scope(harness.Top());
        const struct
        {
            int colour, shape;
            Vector2<float> cell;
        } stored[] = {{ShapeColor::Red, ShapeType::Shape1x1, {0, 0}},
                      {ShapeColor::Green, ShapeType::Shape1x2, {1, 0}}};
        for (const auto& s : stored)
        {
            GamePiece* piece = GamePieceFactory::Instance()->MakePieceAndAdd(s.colour, s.shape, 0);
            // Each cell counts 20 pixels, so the piece at cell {1, 0} goes 20 pixels right of the
            // unit's location.
            piece->SetLocation(station->GetUnit()->GetLocation() + s.cell * 20.0f);
            piece->DropInto(station->GetUnit(), true);
        }
    }
    // The sweets bought a while ago bob on their box; the gift's thumbs are on their way.
    SetApproval(harness, 5.0f);
    harness.Step();
    ClickCentreOf(harness, FirstOfType<SweetsUpgradeBox>(harness, "UpgradeBox"));
    harness.StepSeconds(3.5f);
    // The approval is set again before the gift click, because the sweets purchase spent the
    // earlier amount.
    SetApproval(harness, 1.2f);
    harness.Step(2);
    ClickCentreOf(harness, FirstOfType<GiftUpgradeBox>(harness, "UpgradeBox"));
    // Only 18 frames pass, so the gift's thumbs are still in flight when the picture is taken.
    harness.Step(18);
    EXPECT_EQ(harness.CountLogLines("Message box"), 0) << harness.Log();
    EXPECT_EQ(harness.CountLogLines("not found"), 0) << harness.Log();
    harness.Screenshot("PlayGoodies");
    // The play screen is popped before the endless shift is set up.
    harness.Push(nullptr, Brantle::ModeChangePop);

    // A shift whose run has bought the clock stop and the eraser, with two mistakes made.
    manager->StartEndless();
    manager->SelectEndlessDepartment(DepartmentType::Fashion);
    // Endless state is reset before the slots are filled and reset again at the end, so no bought
    // powerups carry over.
    ResetEndlessGame();
    const struct
    {
        int type;
        Vector2<float> at;
    } bought[] = {{PowerupType::ClockStop, {391, 101}}, {PowerupType::MistakeEraser, {488, 101}}};
    for (const auto& b : bought)
    {
        // Each slot sits at its own screen point and is added to the shared game's slots before
        // GameMode(true) is pushed and reads them.
        EndlessPowerupSlot slot(b.at);
        slot.AddPowerup({b.type, -1, 100, true});
        EndlessGame::Instance()->GetSlots().push_back(slot);
    }
    harness.Push(new GameMode(true));
    while (harness.Stack().back() != "GameMode")
        harness.Push(nullptr, Brantle::ModeChangePop);
    harness.StepSeconds(2.0f);
    auto* level = harness.FindAs<QuillbeckLevel>("QuillbeckLevel");
    ASSERT_NE(level, nullptr);
    // The two mistakes lie 20 pixels apart, giving the eraser something to work on.
    level->AddMistake(Vector2<float>(400, 400), 0);
    level->AddMistake(Vector2<float>(420, 400), 0);
    harness.StepSeconds(2.0f);
    SetApproval(harness, 5.0f);
    harness.Step();
    // Both boxes are clicked in the same frame after one purchase of approval 5.
    ClickCentreOf(harness, FirstOfType<ClockStopUpgradeBox>(harness, "UpgradeBox"));
    ClickCentreOf(harness, FirstOfType<MistakeEraserUpgradeBox>(harness, "UpgradeBox"));
    harness.StepSeconds(2.7f);
    // The clock must still be frozen 2.7 seconds after the click.
    EXPECT_TRUE(level->IsClockFrozen());
    EXPECT_EQ(harness.CountLogLines("Message box"), 0) << harness.Log();
    EXPECT_EQ(harness.CountLogLines("not found"), 0) << harness.Log();
    harness.Screenshot("EndlessGoodies");
    ResetEndlessGame();
    TutorialEventManager::Instance()->SetEnabled(true);
}
} // namespace
