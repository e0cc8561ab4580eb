// The "full" sign that pops up over a full cart: the colour's own sign for a
// single-coloured cart, the plain one for a mixed cart. The station runs its
// pop-up and it removes itself afterwards.
#pragma once

#include "Foundation/AnimatedSpriteObject.h"
#include "Foundation/GameDefinitions.h"

namespace Quillbeck
{
class FullBadge : public AnimatedSpriteObject
{
public:
    static constexpr float Depth = 10.12f;

    FullBadge(bool singleColour, int colour);

    Brantle::InternedName GetTypeName() const override;
};
} // namespace Quillbeck
