// The badge that pops up over a met request. It carries the dollar text and
// the flying dollars as children and outlives its customer until the dollars
// have arrived; hiding it hides those children but never the badge itself.
#pragma once

#include "Foundation/AnimatedSpriteObject.h"

namespace Quillbeck
{
class RequestFulfilledBadge : public AnimatedSpriteObject
{
public:
    static constexpr float Depth = 9.5f;

    RequestFulfilledBadge();

    Brantle::InternedName GetTypeName() const override;

    void SetVisible(bool visible) override;
};
} // namespace Quillbeck
