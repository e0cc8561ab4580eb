// The player's character, shown for a moment in a customer's place when her
// cart is rung up: one frame per customer type.
#pragma once

#include "Foundation/AnimatedSpriteObject.h"

namespace Quillbeck
{
class Dabny : public AnimatedSpriteObject
{
public:
    static constexpr float Depth = 2.2f;

    Dabny();

    Brantle::InternedName GetTypeName() const override;
};
} // namespace Quillbeck
