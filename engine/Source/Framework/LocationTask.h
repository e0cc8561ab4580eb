// Moves an object's position (ILocation) from wherever it is when the task starts
// to a target. Throws std::runtime_error at the first update when the object
// has no ILocation.
#pragma once

#include "Framework/Vector2Task.h"

namespace Brantle
{
class LocationTask : public Vector2Task
{
public:
    // The constructor forms of Vector2Task: at once, linearly, smoothly, or along a given curve.
    using Vector2Task::Vector2Task;

    // The same target, duration and shared curve; starts from wherever the
    // object is at the clone's first update.
    Task* Clone() const override;
    TaskStatus Update(Object* object, float dt) override;
};
} // namespace Brantle
