// One dollar flying to the dollar meter, which counts it when it arrives.
#pragma once

#include "Foundation/AnimatedSpriteObject.h"
#include "Framework/TaskStatus.h"

namespace Quillbeck
{
class FlyingDollar : public AnimatedSpriteObject
{
public:
    static constexpr float Depth = 30.6f;

    FlyingDollar();

    Brantle::InternedName GetTypeName() const override;

    // The dollar meter of the current screen counts one dollar (none: nothing).
    Brantle::TaskStatus Arrive();
};
} // namespace Quillbeck
