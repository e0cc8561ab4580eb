// Straight into play on the play harness: a fresh career level or endless
// shift of the harness's data set, its play screen pushed and the screens it
// opens before play (the level's intro, a new feature's intro, help) popped.
#pragma once

#include "Game/PlayHarness.h"

#include "Level/EndlessGame.h"
#include "Level/GameMode.h"
#include "Level/LevelManager.h"

namespace LevelTest
{
// Pops the screens over the play screen until it is on top.
inline void PopToPlay(GameTest::PlayHarness& harness)
{
    while (harness.Stack().back() != "GameMode")
        harness.Push(nullptr, Brantle::ModeChangePop);
}

// The progression loaded, a new career at (department, level) and its play
// screen on top; no step taken.
inline void PlayCareerLevel(GameTest::PlayHarness& harness, int department, int level)
{
    Quillbeck::LevelManager* manager = Quillbeck::LevelManager::Instance();
    manager->LoadProgression();
    manager->StartCareer();
    manager->SetCurrentLevel(department, level);
    harness.Push(new Quillbeck::GameMode(false));
    PopToPlay(harness);
}

// A new endless shift in the department (DepartmentType), its play screen on
// top; no step taken.
inline void PlayEndlessShift(GameTest::PlayHarness& harness, int department)
{
    Quillbeck::LevelManager* manager = Quillbeck::LevelManager::Instance();
    manager->StartEndless();
    manager->SelectEndlessDepartment(department);
    Quillbeck::ResetEndlessGame();
    harness.Push(new Quillbeck::GameMode(true));
    PopToPlay(harness);
}
} // namespace LevelTest
