// A customer's hands on the cart's handle: a plain sprite of its own so that
// the customer can hide it on the body frames that draw their own hands.
#pragma once

#include "Foundation/AnimatedSpriteObject.h"

namespace Quillbeck
{
class CustomerHands : public AnimatedSpriteObject
{
public:
    static constexpr float Depth = 1.15f;

    explicit CustomerHands(SpriteType* spriteType);

    Brantle::InternedName GetTypeName() const override;
};
} // namespace Quillbeck
