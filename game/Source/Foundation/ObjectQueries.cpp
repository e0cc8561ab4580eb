/*
 * Decides point containment for any bounds, preferring a moving object's own ContainsPoint so that
 * its overrides take effect.
 */
#include "Foundation/ObjectQueries.h"

#include "Foundation/MyMovingObject.h"

namespace Quillbeck
{
bool IsPointInBounds(const Brantle::Vector2<float>& point, const Brantle::IBounds* bounds)
{
    if (!bounds)
        return false;
    if (const auto* moving = dynamic_cast<const MyMovingObject*>(bounds))
        return moving->ContainsPoint(point);
    return bounds->GetBounds().ContainsPoint(point);
}
} // namespace Quillbeck
