// Removes the object it runs on from the current screen. The removal takes
// effect at the end of the screen's update; later tasks of the same list do
// not run in this frame. Cannot be cloned.
#pragma once

#include "Framework/Task.h"

namespace Brantle
{
class SelfDestructTask : public Task
{
public:
    TaskStatus Update(Object* object, float dt) override;
};
} // namespace Brantle
