// The level's no-customers overlays in a screen: the sprites of their type.
#pragma once

#include "Foundation/AnimatedSpriteObject.h"
#include "Foundation/SpriteType.h"
#include "Framework/ApplicationMode.h"

#include <vector>

namespace LevelTest
{
// Walks every live object of the screen with a cursor shared by FirstLiveHandle and
// NextLiveHandle, stopping at the first invalid handle, and keeps the animated sprites whose
// sprite type is named NoCustomersOverlaySpriteType.
inline std::vector<Quillbeck::AnimatedSpriteObject*> NoCustomersOverlays(Brantle::ApplicationMode* screen)
{
    std::vector<Quillbeck::AnimatedSpriteObject*> found;
    unsigned cursor = 0;
    // Sprites without a sprite type are skipped before the name is read.
    for (Brantle::ObjectHandle handle = screen->FirstLiveHandle(cursor); !handle.IsInvalid();
         handle = screen->NextLiveHandle(cursor))
        if (auto* sprite = dynamic_cast<Quillbeck::AnimatedSpriteObject*>(screen->GetObject(handle)))
            if (sprite->GetSpriteType() &&
                sprite->GetSpriteType()->GetName() == "NoCustomersOverlaySpriteType")
                found.push_back(sprite);
    return found;
}
} // namespace LevelTest
