/*
 * The ring-up character sprite object, drawn at Dabny::Depth with its type name "Dabny".
 */
#include "Floor/Dabny.h"

namespace Quillbeck
{
Dabny::Dabny() : AnimatedSpriteObject(Depth, "DabnySpriteType") {}

Brantle::InternedName Dabny::GetTypeName() const
{
    static const Brantle::InternedName name("Dabny");
    return name;
}
} // namespace Quillbeck
