// The switched-off statistics reporter: the game calls each entry point at
// its moment (a level's start, pause, resume and end, a close during play),
// and the reporter itself keeps and writes nothing.
#include "Game/Level/StraightToPlay.h"
#include "Game/PlayHarness.h"

#include "Level/GameMode.h"
#include "Level/LevelManager.h"
#include "Level/QuillbeckLevel.h"
#include "Level/ZorbStatTracker.h"
#include "Platform/VirtualKeys.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

using namespace Quillbeck;
using GameTest::PlayHarness;

namespace
{
// Each entry point appends one readable line to calls. StartLevel writes " normal" only when the
// variant is exactly L"normal" and " ?" for any other, so the expectation "StartLevel 0 normal"
// checks the level number and the variant together.
class RecordingTracker : public ZorbStatTracker
{
public:
    void StartLevel(int level, const wchar_t* variant) override
    {
        calls.push_back("StartLevel " + std::to_string(level) +
                        (std::wstring(variant) == L"normal" ? " normal" : " ?"));
    }
    void EndLevel(int score, bool expert, int mistakes, int cause) override
    {
        // std::to_string of a bool gives "0" or "1", so the win's expected "0 0 0" reads as not
        // expert, no mistakes and cause 0.
        calls.push_back("EndLevel " + std::to_string(score) + " " + std::to_string(expert) + " " +
                        std::to_string(mistakes) + " " + std::to_string(cause));
    }
    void Pause() override { calls.push_back("Pause"); }
    void Resume() override { calls.push_back("Resume"); }
    void EndGame() override { calls.push_back("EndGame"); }

    std::vector<std::string> calls;
};

// Installs the tracker for the lifetime of this object and puts nullptr back on destruction, so
// the instance never outlives the scope that owns the tracker.
struct InstallTracker
{
    explicit InstallTracker(ZorbStatTracker* tracker) { ZorbStatTracker::SetInstance(tracker); }
    ~InstallTracker() { ZorbStatTracker::SetInstance(nullptr); }
};

TEST(ZorbStatTrackerTest, TheGameCallsEveryEntryPointAtItsMoment)
{
    RecordingTracker tracker;
    // Declared after the tracker and before the harness. Destruction runs in reverse, so the
    // harness shuts down while the tracker is still installed and alive, and the instance is
    // cleared before the tracker itself goes.
    InstallTracker installed(&tracker);
    PlayHarness harness;
    LevelTest::PlayCareerLevel(harness, 0, 0);
    // One step into the level is enough for the start to be reported; only the first recorded call
    // is checked, so anything reported after it does not matter here.
    harness.Step();
    ASSERT_FALSE(tracker.calls.empty());
    EXPECT_EQ(tracker.calls.front(), "StartLevel 0 normal");
    // The list is cleared between phases, so each expectation sees only the calls made by that
    // phase.
    tracker.calls.clear();

    harness.Key(Brantle::VK_ESCAPE);
    harness.Step();
    harness.Push(nullptr, Brantle::ModeChangePop);
    // Escape, a step, then popping the top mode must report exactly Pause and then Resume, in that
    // order and with nothing else.
    EXPECT_EQ(tracker.calls, (std::vector<std::string>{"Pause", "Resume"}));
    tracker.calls.clear();

    // A win: the goal paid and every customer served.
    auto* level = harness.FindAs<QuillbeckLevel>("QuillbeckLevel");
    ASSERT_NE(level, nullptr);
    // Paying exactly the goal and finishing every customer the settings ask for is the win the
    // expectations below rely on.
    level->AddDollars(level->GetLevelSettings().dollarGoal);
    for (int i = 0; i < level->GetLevelSettings().numCustomers; ++i)
        level->OnCustomerFinished();
    // Two and a half seconds of steps give the level time to detect the win and push its result
    // screen, which must then be on top.
    harness.StepSeconds(2.5f);
    ASSERT_EQ(harness.Stack().back(), "LevelWinMode");
    // Reported as the result screen is pushed, which then pauses the level.
    EXPECT_EQ(tracker.calls,
              (std::vector<std::string>{
                  "EndLevel " + std::to_string(level->GetLevelSettings().dollarGoal) + " 0 0 0", "Pause"}));
    tracker.calls.clear();

    // The result screen is popped before the close, and the profile path is taken while the
    // harness is still open so that it can be checked afterwards.
    harness.Push(nullptr, Brantle::ModeChangePop);
    const std::filesystem::path profile = harness.ProfileFolder();
    EXPECT_TRUE(harness.Close());
    // Only the number of EndGame calls is fixed: a close must report the end exactly once,
    // whatever else it reports.
    EXPECT_EQ(std::count(tracker.calls.begin(), tracker.calls.end(), "EndGame"), 1);
    // The reporter must leave no id file in the profile folder.
    EXPECT_FALSE(std::filesystem::exists(profile / "ZorbStatTrackerId.uad"));
}
} // namespace
