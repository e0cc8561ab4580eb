// Starts an animation on an AnimatedSpriteObject from a task sequence, and
// optionally waits while it plays.
//
// The first update sets (mode 0), interrupts with (1) or queues (2) the named
// animation; other modes start nothing. Without wait the task then finishes
// with the rest of the frame used. With wait it runs while the animation is at
// the front of the sprite's controller, so it ends in the first update after
// the animation ended or was replaced (at once when it was only queued behind
// another).
//
// Throws std::runtime_error "AnimationTask applied to a non-AnimatedSpriteObject
// object" for any other object, and the sprite's errors for an unknown
// animation (the task then tries again at its next update).
#pragma once

#include "Framework/Task.h"

#include <string>

namespace Quillbeck
{
class AnimationTask : public Brantle::Task
{
public:
    static constexpr int ModeSet = 0;
    static constexpr int ModeInterrupt = 1;
    static constexpr int ModeQueue = 2;

    explicit AnimationTask(std::string name, int mode = ModeSet, bool wait = false);
    AnimationTask(std::string name, bool wait);

    // The same name, mode and wait, not yet applied.
    Brantle::Task* Clone() const override;
    Brantle::TaskStatus Update(Brantle::Object* object, float dt) override;

private:
    std::string m_name;
    int m_mode;
    bool m_wait;
    bool m_applied = false;
};
} // namespace Quillbeck
