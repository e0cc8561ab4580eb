// Pictures of the mistake scene and the shift clock in play
// (build-test/artifacts/PlayMistake.png and EndlessClock.png), taken under
// Xvfb by tests/System/ClockMistakeScreenshots.sh.
#include "Game/Level/EmptyFloor.h"
#include "Game/PlayHarness.h"

#include "Level/EndlessGame.h"
#include "Level/GameMode.h"
#include "Level/LevelClock.h"
#include "Level/LevelManager.h"
#include "Level/QuillbeckLevel.h"
#include "Level/TutorialEventManager.h"
#include "Level/XMeter.h"

#include <gtest/gtest.h>

using namespace Quillbeck;
using Brantle::Vector2;
using GameTest::PlayHarness;

namespace
{
// Pushes the play screen and pops whatever screens it opened above itself until GameMode is on
// top. It then takes one step, clears the layout floor, and returns the level found by name; each
// caller checks that result against null.
QuillbeckLevel* EnterPlay(PlayHarness& harness, bool endless)
{
    harness.Push(new GameMode(endless));
    // The number of intro and help screens above GameMode can differ between career and endless
    // play, so this pops until GameMode is on top instead of popping a fixed count.
    while (harness.Stack().back() != "GameMode")
        harness.Push(nullptr, Brantle::ModeChangePop);
    harness.Step();
    LevelTest::ClearLayoutFloor(harness);
    return harness.FindAs<QuillbeckLevel>("QuillbeckLevel");
}

TEST(ClockMistakeScreenshotTest, MistakeAndClockInPlay)
{
    PlayHarness harness;
    // The tutorial manager is a singleton shared with later tests, so it is switched back on at
    // the test's end.
    TutorialEventManager::Instance()->SetEnabled(false);
    LevelManager* manager = LevelManager::Instance();
    manager->LoadProgression();
    manager->StartCareer();
    manager->SetCurrentLevel(0, 0);
    QuillbeckLevel* level = EnterPlay(harness, false);
    ASSERT_NE(level, nullptr);
    // One X already in the meter, the second notice showing its row of two.
    level->AddMistake(Vector2<float>(420.0f, 430.0f), 0);
    harness.StepSeconds(3.0f);
    level->AddMistakeAt(Vector2<float>(420.0f, 430.0f), Vector2<float>(420.0f, 430.0f), 0);
    harness.StepSeconds(1.2f);
    // The second mistake has not reached the meter yet after 1.2 s, so the picture shows one X
    // with the notice still open.
    ASSERT_EQ(harness.FindAs<XMeter>("XMeter")->GetCount(), 1);
    harness.Screenshot("PlayMistake");

    // Closes the career play screen before the endless run's state is set up.
    harness.Push(nullptr, Brantle::ModeChangePop);
    manager->StartEndless();
    manager->SelectEndlessDepartment(DepartmentType::Fashion);
    // Clears any endless run state left by earlier tests so this shift starts fresh.
    ResetEndlessGame();
    level = EnterPlay(harness, true);
    ASSERT_NE(level, nullptr);
    harness.StepSeconds(30.0f);
    level->FreezeClock(Vector2<float>(560.0f, 480.0f));
    harness.StepSeconds(1.5f);
    auto* clock = harness.FindAs<LevelClock>("LevelClock");
    ASSERT_NE(clock, nullptr);
    // A frame of at least 1 shows that the clock has moved off its first frame before the picture
    // is taken.
    EXPECT_GE(clock->GetCurrentFrame(), 1);
    harness.Screenshot("EndlessClock");
    TutorialEventManager::Instance()->SetEnabled(true);
}
} // namespace
