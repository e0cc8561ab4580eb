/*
 * Resolves the sound once, at construction, and on the task's single update plays it through the
 * sound manager.
 */
#include "Framework/BASSSoundTask.h"

#include "Audio/BASSSound.h"
#include "Audio/BASSSoundManager.h"
#include "Resources/ResourcePtr.h"

namespace Brantle
{
BASSSoundTask::BASSSoundTask(const char* name) : m_sound(ResourcePtr<BASSSound>(name ? name : "").Get()) {}

TaskStatus BASSSoundTask::Update(Object*, float)
{
    // A null sound still finishes the task.
    if (m_sound)
        BASSSoundManager::PlaySound(m_sound, 1, 1.0f);
    return TaskFinished;
}
} // namespace Brantle
