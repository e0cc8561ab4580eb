// Shows or hides an object (IVisible) at once and lets the next task of the
// list start in the same frame. Throws std::runtime_error when the object has
// no IVisible.
#pragma once

#include "Framework/Task.h"

namespace Brantle
{
class VisibleTask : public Task
{
public:
    explicit VisibleTask(bool visible) : m_visible(visible) {}

    Task* Clone() const override;
    // Finishes having used no time.
    TaskStatus Update(Object* object, float dt) override;

private:
    bool m_visible;
};
} // namespace Brantle
