/*
 * Applies a named animation to an AnimatedSpriteObject by mode, only once per task, and then
 * reports running or finished. With wait, it keeps running while the sprite says that animation is
 * playing.
 */
#include "Foundation/AnimationTask.h"

#include "Foundation/AnimatedSpriteObject.h"

#include <stdexcept>
#include <utility>

namespace Quillbeck
{
AnimationTask::AnimationTask(std::string name, int mode, bool wait)
    : m_name(std::move(name)), m_mode(mode), m_wait(wait)
{
}

AnimationTask::AnimationTask(std::string name, bool wait) : AnimationTask(std::move(name), ModeSet, wait) {}

Brantle::Task* AnimationTask::Clone() const
{
    // m_applied is not copied, so the clone applies the animation again at its own first update.
    return new AnimationTask(m_name, m_mode, m_wait);
}

Brantle::TaskStatus AnimationTask::Update(Brantle::Object* object, float)
{
    auto* sprite = dynamic_cast<AnimatedSpriteObject*>(object);
    if (!sprite)
        throw std::runtime_error("AnimationTask applied to a non-AnimatedSpriteObject object");
    if (!m_applied)
    {
        if (m_mode == ModeSet)
            sprite->setAnimation(m_name, false);
        else if (m_mode == ModeInterrupt)
            sprite->interruptAnimation(m_name);
        else if (m_mode == ModeQueue)
            sprite->queueAnimation(m_name);
        // The flag is set only after the call returns, so a throw for an unknown name leaves it
        // false and the next update retries.
        m_applied = true;
    }
    if (m_wait && sprite->IsAnimationPlaying(m_name))
        return Brantle::TaskRunning;
    return Brantle::TaskFinished;
}
} // namespace Quillbeck
