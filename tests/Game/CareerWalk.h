// Shared steps of the walks through the whole game as a player takes them:
// the first start with its new profile, the main menu's buttons, the screens
// before play, the screens the level map opens over itself, the profile's
// progress and the check that a walk logged nothing wrong.
#pragma once

#include "Game/Level/StraightToPlay.h"
#include "Game/LevelBot.h"
#include "Game/PlayHarness.h"

#include "Framework/IVisible.h"
#include "Level/LevelManager.h"
#include "Level/TutorialEventManager.h"
#include "Platform/VirtualKeys.h"
#include "Resources/UserAccount.h"
#include "Resources/UserAccounts.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <thread>
#include <vector>

namespace CareerWalk
{
using GameTest::LevelBot;
using GameTest::PlayHarness;

// Steps until the top screen is of class name; false after limit steps. The
// loading screen's worker gets a little real time at each step.
inline bool StepUntilTop(PlayHarness& harness, const std::string& name, int limit)
{
    for (int i = 0; i < limit; ++i)
    {
        const std::vector<std::string> stack = harness.Stack();
        if (stack.empty())
            return false;
        if (stack.back() == name)
            return true;
        if (stack.back() == "LoadingMode")
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        harness.Step();
    }
    return !harness.Stack().empty() && harness.Stack().back() == name;
}

// A main-menu button clicked once the menu's panels have dropped in.
inline void ClickMenuButton(PlayHarness& harness, const std::string& button)
{
    ASSERT_EQ(harness.Stack().back(), "MainMenuMode");
    harness.StepSeconds(1.2f);
    harness.Click(button);
    harness.Step();
}

// The screens between a choice and play: movies run out, and the level's
// intro and a new feature's intro are closed with their OK once it shows.
// Tutorial boxes are the bot's. False when play is not reached in limit steps.
inline bool ThroughIntroScreens(PlayHarness& harness, LevelBot& bot, int limit)
{
    for (int i = 0; i < limit; ++i)
    {
        const std::vector<std::string> stack = harness.Stack();
        if (stack.empty())
            return false;
        if (stack.back() == "GameMode")
            return true;
        if ((stack.back() == "LevelIntroMode" || stack.back() == "NewFeatureIntroMode") && i % 10 == 0)
            harness.TryClick("OkButton");
        bot.Step();
    }
    return harness.Stack().back() == "GameMode";
}

// The last career level, which offers every goodie box of the career, played
// straight from a fresh career with the tutorials off; its screens before play
// are popped and it has run three seconds.
inline void OpenLastCareerLevel(PlayHarness& harness)
{
    Quillbeck::TutorialEventManager::Instance()->SetEnabled(false);
    LevelTest::PlayCareerLevel(harness, 4, 9);
    harness.StepSeconds(3.0f);
}

// Closes what the level map opened over itself (the badge board with its OK,
// the endless-unlock notice with a click) until the map is on top.
inline bool SettleMap(PlayHarness& harness, int limit = 50 * 20)
{
    for (int i = 0; i < limit; ++i)
    {
        const std::string top = harness.Stack().back();
        if (top == "LevelSelectMode")
            return true;
        if (top == "MeritBadgeMode" && i % 25 == 24)
            harness.TryClick("OK");
        if (top == "EndlessUnlockMode" && i % 25 == 24)
        {
            harness.Press(400, 300);
            harness.Release(400, 300);
        }
        harness.Step();
    }
    return harness.Stack().back() == "LevelSelectMode";
}

// A returning player's progress: every level before (department, level) won
// (with the expert goal when expert), that one unlocked and nothing after it.
inline void WinEveryLevelBefore(int department, int level, bool expert)
{
    Quillbeck::LevelManager* manager = Quillbeck::LevelManager::Instance();
    for (int d = 0; d < manager->GetDepartmentCount(); ++d)
        for (int l = 0; l < static_cast<int>(manager->GetDepartment(d).levels.size()); ++l)
        {
            const bool before = d < department || (d == department && l < level);
            const bool open = before || (d == department && l == level);
            if (!open)
                manager->SetLevelScore(d, l, 0, false);
            manager->SetLevelUnlocked(d, l, open);
            if (before)
                manager->SetLevelScore(d, l, 100, expert);
        }
}

inline std::string ReadFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The current profile's progress record as written on disk.
inline std::string LevelRecord()
{
    return ReadFile(Brantle::GetCurrentUserAccount()->GetRecordPath(Quillbeck::LevelManager::RecordName));
}

// The record's <Level .../> elements in running order.
inline std::vector<std::string> LevelElements(const std::string& record)
{
    std::vector<std::string> levels;
    const std::regex element("<Level [^>]*>");
    for (auto it = std::sregex_iterator(record.begin(), record.end(), element); it != std::sregex_iterator();
         ++it)
        levels.push_back(it->str());
    return levels;
}

inline bool Has(const std::string& element, const std::string& attribute, const std::string& value)
{
    return element.find(attribute + "=\"" + value + "\"") != std::string::npos;
}

// The named object of the top screen exists and shows.
inline bool IsVisible(const PlayHarness& harness, const std::string& name)
{
    auto* object = harness.FindAs<Brantle::IVisible>(name);
    return object && object->IsVisible();
}

// No error box, no missing name and no error line in the walk's log.
inline void ExpectCleanLog(const PlayHarness& harness)
{
    EXPECT_EQ(harness.CountLogLines("Message box"), 0) << harness.Log();
    EXPECT_EQ(harness.CountLogLines("not found"), 0) << harness.Log();
    EXPECT_EQ(harness.CountLogLines("rror"), 0) << harness.Log();
}
} // namespace CareerWalk
