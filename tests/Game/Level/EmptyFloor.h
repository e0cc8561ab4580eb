// The data set's levels build their store floor (decorations, belts,
// customer stations) as they load. Tests that put their own belts, stations
// and customers on a played level clear that floor first.
#pragma once

#include "Framework/ApplicationMode.h"
#include "Game/PlayHarness.h"

namespace LevelTest
{
// Removes the layout's objects from the top screen (with everything attached
// to them) and lets one update delete them.
inline void ClearLayoutFloor(GameTest::PlayHarness& harness)
{
    for (const char* type : {"Decoration", "Conveyer", "CustomerStation"})
        harness.Top()->RemoveObjectsByType(Brantle::InternedName(type));
    harness.Step();
}
} // namespace LevelTest
