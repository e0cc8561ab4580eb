/*
 * A floor picture drawn at Decoration::Depth, tagged with the type name "Decoration".
 */
#include "Floor/Decoration.h"

namespace Quillbeck
{
Decoration::Decoration(const Brantle::Vector2<float>& location, Brantle::Graphics::Image* image)
    : ImageSpriteObject(Depth, location, image)
{
    SetTypeName(Brantle::InternedName("Decoration"));
}
} // namespace Quillbeck
