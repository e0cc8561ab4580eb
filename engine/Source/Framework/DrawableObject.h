// An object that draws itself: override Draw and GetDepth.
#pragma once

#include "Framework/DrawableComponent.h"
#include "Framework/Object.h"

namespace Brantle
{
class DrawableObject : public Object, public DrawableComponent
{
};
} // namespace Brantle
