/*
 * Builds a thumb sprite at a fixed depth and switches it between its "on" and "off" animations,
 * skipping any animation the sprite type lacks.
 */
#include "Floor/Thumb.h"

#include "Foundation/SpriteType.h"

namespace Quillbeck
{
Thumb::Thumb(bool lit) : AnimatedSpriteObject(Depth, "ThumbSpriteType")
{
    SetLit(lit);
}

Brantle::InternedName Thumb::GetTypeName() const
{
    static const Brantle::InternedName name("Thumb");
    return name;
}

void Thumb::SetLit(bool lit)
{
    m_lit = lit;
    const char* name = lit ? "on" : "off";
    if (m_spriteType && m_spriteType->FindAnimation(name))
        setAnimation(name);
}
} // namespace Quillbeck
