#include "Floor/RequestFulfilledBadge.h"

namespace Quillbeck
{
RequestFulfilledBadge::RequestFulfilledBadge()
    : AnimatedSpriteObject(Depth, "RequestFulfilledBadgeSpriteType")
{
    SetFrame(0);
}

void RequestFulfilledBadge::SetVisible(bool visible)
{
    // The children take the value; the badge itself stays up.
    AnimatedSpriteObject::SetVisible(visible);
    Brantle::VisibleComponent::SetVisible(true);
}

Brantle::InternedName RequestFulfilledBadge::GetTypeName() const
{
    static const Brantle::InternedName name("RequestFulfilledBadge");
    return name;
}
} // namespace Quillbeck
