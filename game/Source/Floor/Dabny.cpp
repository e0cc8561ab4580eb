#include "Floor/Dabny.h"

namespace Quillbeck
{
Dabny::Dabny() : AnimatedSpriteObject(Depth, "DabnySpriteType")
{
}
} // namespace Quillbeck
