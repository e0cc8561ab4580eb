/*
 * Builds a customer's hands sprite at its fixed depth and shows the first frame.
 */
#include "Floor/CustomerHands.h"

namespace Quillbeck
{
CustomerHands::CustomerHands(SpriteType* spriteType) : AnimatedSpriteObject(Depth, spriteType)
{
    SetFrame(0);
}

Brantle::InternedName CustomerHands::GetTypeName() const
{
    static const Brantle::InternedName name("CustomerHands");
    return name;
}
} // namespace Quillbeck
