/*
 * Gives the mistake X its type name and sprite type.
 */
#include "Level/BigX.h"

namespace Quillbeck
{
Brantle::InternedName BigX::TypeName()
{
    static const Brantle::InternedName name("MistakeX");
    return name;
}

BigX::BigX() : AnimatedSpriteObject(Depth, "BigXSpriteType") {}
} // namespace Quillbeck
