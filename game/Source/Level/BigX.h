// One big red X of a mistake notice's row. Its type name "MistakeX" lets the
// level wait until every X has gone before it ends on mistakes.
#pragma once

#include "Foundation/AnimatedSpriteObject.h"

namespace Quillbeck
{
class BigX : public AnimatedSpriteObject
{
public:
    static constexpr float Depth = 30.0f;

    static Brantle::InternedName TypeName();

    BigX();

    Brantle::InternedName GetTypeName() const override { return TypeName(); }
};
} // namespace Quillbeck
