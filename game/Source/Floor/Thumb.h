// One approval thumb: a thumb of a goodie box's price row, or one flying from
// the approval meter to a box that was just bought. Lit means "you can afford
// this now". Without its sprite type (or one of the two animations) it shows
// nothing and measures 0 x 0.
#pragma once

#include "Foundation/AnimatedSpriteObject.h"

namespace Quillbeck
{
class Thumb : public AnimatedSpriteObject
{
public:
    static constexpr float Depth = 22.1f;

    explicit Thumb(bool lit);

    Brantle::InternedName GetTypeName() const override;

    // "on" when lit, "off" otherwise; an animation already playing goes on.
    void SetLit(bool lit);
    bool IsLit() const { return m_lit; }

private:
    bool m_lit = false;
};
} // namespace Quillbeck
