/*
 * Sets an object's visibility in one update and finishes.
 */
#include "Framework/VisibleTask.h"

#include "Framework/IVisible.h"
#include "Framework/Object.h"

namespace Brantle
{
Task* VisibleTask::Clone() const
{
    return new VisibleTask(m_visible);
}

TaskStatus VisibleTask::Update(Object* object, float)
{
    RequireComponent<IVisible>(object, "VisibleTask applied to an object that does not implement IVisible")
        .SetVisible(m_visible);
    // Uses zero time, unlike TaskFinished's FLT_MAX, so the next task runs in this frame.
    return TaskStatus::FinishedAfter(0.0f);
}
} // namespace Brantle
