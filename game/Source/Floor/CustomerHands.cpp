#include "Floor/CustomerHands.h"

namespace Quillbeck
{
CustomerHands::CustomerHands(SpriteType* spriteType) : AnimatedSpriteObject(Depth, spriteType)
{
    SetFrame(0);
}
} // namespace Quillbeck
