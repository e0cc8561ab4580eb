// A picture standing on the store floor (a plant, a rack, a sign): drawn at
// the floor's depth, behind the belts and stations added after it, and never
// clicked. Its type name "Decoration" lets the level's tests and helpers tell
// decorations from the floor's working objects.
//
// UI thread; lives in the play screen's object database.
#pragma once

#include "Framework/ImageSpriteObject.h"

namespace Quillbeck
{
class Decoration : public Brantle::ImageSpriteObject
{
public:
    static constexpr float Depth = 1.0f;

    // Shows image (not owned; null draws nothing) with its top-left at location.
    Decoration(const Brantle::Vector2<float>& location, Brantle::Graphics::Image* image);
};
} // namespace Quillbeck
