// Pictures of data-set floors a few seconds into play, taken under Xvfb by
// tests/System/LevelLayoutScreenshots.sh: build-test/artifacts/LevelLayout.png
// (the first Fashion level) and LevelLayoutTwoBelts.png (a Luxury level with
// its second belt down the right side).
#include "Game/PlayHarness.h"

#include "Level/GameMode.h"
#include "Level/LevelManager.h"
#include "Level/TutorialEventManager.h"

#include <gtest/gtest.h>

using namespace Quillbeck;

namespace
{
TEST(LevelLayoutScreenshotTest, FloorsInPlay)
{
    struct Case
    {
        int department, level;
        const char* picture;
    };
    const Case cases[] = {{0, 0, "LevelLayout"}, {4, 7, "LevelLayoutTwoBelts"}};
    GameTest::PlayHarness harness;
    // No tutorial boxes over the floor.
    TutorialEventManager::Instance()->SetEnabled(false);
    LevelManager* manager = LevelManager::Instance();
    manager->LoadProgression();
    manager->StartCareer();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.picture);
        manager->SetCurrentLevel(c.department, c.level);
        harness.Push(new GameMode(false));
        while (harness.Stack().back() != "GameMode")
            harness.Push(nullptr, Brantle::ModeChangePop);
        harness.StepSeconds(5.0f);
        EXPECT_EQ(harness.CountLogLines("Message box"), 0) << harness.Log();
        harness.Screenshot(c.picture);
        harness.Push(nullptr, Brantle::ModeChangePop);
    }
    TutorialEventManager::Instance()->SetEnabled(true);
}
} // namespace
