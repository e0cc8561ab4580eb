// A task step that plays a sound once and finishes at once; the next task of
// the list starts in the next frame. It cannot be cloned.
#pragma once

#include "Framework/Task.h"

namespace Brantle
{
class BASSSound;

class BASSSoundTask : public Task
{
public:
    // Looks the BASSSound resource up now; an unknown name gives a task that
    // plays nothing.
    explicit BASSSoundTask(const char* name);
    // The sound is not owned and may be null.
    explicit BASSSoundTask(BASSSound* sound) : m_sound(sound) {}

    // Plays the sound (loops 1) through the sound manager; returns TaskFinished.
    TaskStatus Update(Object* object, float dt) override;

private:
    BASSSound* m_sound = nullptr;
};
} // namespace Brantle
