/*
 * The pop-up "full" sprite, animated with the colour's sign or with the plain "full" sign.
 */
#include "Floor/FullBadge.h"

#include <algorithm>

namespace Quillbeck
{
FullBadge::FullBadge(bool singleColour, int colour) : AnimatedSpriteObject(Depth, "FullTextSpriteType")
{
    if (GetSpriteType())
        setAnimation(singleColour ? ShapeColorNames[std::clamp(colour, 0, ShapeColor::Count - 1)] : "full");
}

Brantle::InternedName FullBadge::GetTypeName() const
{
    static const Brantle::InternedName name("FullBadge");
    return name;
}
} // namespace Quillbeck
