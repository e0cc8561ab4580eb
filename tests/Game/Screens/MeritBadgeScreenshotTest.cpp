// Pictures of the merit badge board and of its award show for
// build-test/artifacts (real renderer under Xvfb, see
// tests/System/MeritBadgeScreenshots.sh; without a display the harness only
// logs that it skipped them).
#include "Game/PlayHarness.h"

#include "Foundation/GameDefinitions.h"
#include "Level/LevelManager.h"
#include "Resources/ResourcePtr.h"
#include "Screens/MeritBadgeMode.h"

#include <gtest/gtest.h>

using namespace Quillbeck;
using GameTest::PlayHarness;

namespace
{
TEST(MeritBadgeScreenshotTest, BoardAndAward)
{
    PlayHarness harness;
    LevelManager* manager = LevelManager::Instance();
    manager->LoadProgression();
    // The first department and half of the second played: eleven badges earned.
    const int fashionLevels = static_cast<int>(manager->GetDepartment(0).levels.size());
    for (int level = 0; level < fashionLevels; ++level)
        manager->SetLevelScore(0, level, 900, level % 3 == 0);
    for (int level = 0; level < 5; ++level)
        manager->SetLevelScore(1, level, 900, false);

    harness.Push(new Brantle::ApplicationMode(Brantle::ModeDrawKind::Opaque));
    harness.Push(new MeritBadgeMode(MeritBadgeMode::NoBadge));
    harness.StepSeconds(1.2f);
    // The first picture switches to the real renderer; the second shows the settled frame.
    harness.Screenshot("MeritBadge");
    harness.Step(5);
    harness.Screenshot("MeritBadge");
    harness.Push(nullptr, Brantle::ModeChangePop);

    harness.Push(new MeritBadgeMode(MeritBadgeType::Ad));
    const float* spotlight = Brantle::ResourcePtr<float>("SpotlightScaleTime").Get();
    ASSERT_NE(spotlight, nullptr);
    harness.StepSeconds(*spotlight + 0.9f);
    harness.Screenshot("MeritBadgeAward");
    EXPECT_EQ(harness.CountLogLines("not found"), 0) << harness.Log();
}
} // namespace
