// Every career level and every department's endless shift of data/ opens in
// the play screen through the game's own loaders (settings, level file,
// layout, the department's resources) without an error box, a "not found" or
// an error line in the log.
#include "Game/PlayHarness.h"

#include "Foundation/GameDefinitions.h"
#include "Level/EndlessGame.h"
#include "Level/GameMode.h"
#include "Level/LevelManager.h"
#include "Level/TutorialEventManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>

using namespace Quillbeck;

namespace
{
// The log's fault lines, or empty.
std::string Faults(const std::string& log)
{
    std::string faults;
    std::size_t start = 0;
    while (start < log.size())
    {
        std::size_t end = log.find('\n', start);
        if (end == std::string::npos)
            end = log.size();
        const std::string line = log.substr(start, end - start);
        std::string lower = line;
        std::transform(lower.begin(), lower.end(), lower.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        for (const char* fault : {"message box", "not found", "error", "cannot", "could not"})
            if (lower.find(fault) != std::string::npos)
            {
                faults += line + "\n";
                break;
            }
        start = end + 1;
    }
    return faults;
}

// One department a test: its ten levels and its endless shift.
class DataSetLevelsTest : public ::testing::TestWithParam<int>
{
};

TEST_P(DataSetLevelsTest, EveryLevelOpensInThePlayScreen)
{
    const int department = GetParam();
    GameTest::PlayHarness harness;
    TutorialEventManager::Instance()->SetEnabled(false);
    LevelManager* manager = LevelManager::Instance();
    manager->LoadProgression();
    ASSERT_EQ(manager->GetDepartmentCount(), DepartmentType::Count);

    const auto play = [&](bool endless, const std::string& name)
    {
        SCOPED_TRACE(name);
        harness.ClearLog();
        harness.Push(new GameMode(endless));
        while (harness.Stack().back() != "GameMode" && harness.Stack().size() > 1)
            harness.Push(nullptr, Brantle::ModeChangePop);
        ASSERT_EQ(harness.Stack().back(), "GameMode");
        harness.StepSeconds(1.0f);
        EXPECT_EQ(Faults(harness.Log()), "");
        harness.Push(nullptr, Brantle::ModeChangePop);
    };

    manager->StartCareer();
    const int levels = static_cast<int>(manager->GetDepartment(department).levels.size());
    EXPECT_EQ(levels, 10);
    for (int level = 0; level < levels; ++level)
    {
        manager->SetCurrentLevel(department, level);
        play(false, manager->GetLevel(department, level).name);
    }

    manager->StartEndless();
    manager->SelectEndlessDepartment(manager->GetDepartment(department).type);
    ResetEndlessGame();
    play(true, manager->GetDepartment(department).endlessLevel.name);
    ResetEndlessGame();
    TutorialEventManager::Instance()->SetEnabled(true);
}

INSTANTIATE_TEST_SUITE_P(Departments, DataSetLevelsTest,
                         ::testing::Range(0, static_cast<int>(DepartmentType::Count)),
                         [](const ::testing::TestParamInfo<int>& info)
                         { return DepartmentNames[info.param]; });
} // namespace
