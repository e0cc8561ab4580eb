/*
 * Plays a queue of sprite animations whose front is the one showing. SetAnimation,
 * InterruptAnimation and QueueAnimation edit the deque and call Start, which resets frame, loop
 * and timing state from the front animation. Update adds the frame's time to m_elapsed and calls
 * Advance once per frame time not yet in m_consumed. Advance steps the frame, loops, hands over to
 * a linked animation or pops to the next queued one. SwitchToLinked shares those two timers with
 * Update, so a linked animation keeps the leftover time.
 */
#include "Foundation/AnimationController.h"

#include "Foundation/SpriteAnimation.h"

#include <limits>

namespace Quillbeck
{
// The shared int carries no data; it exists so that weak pointers from GetLifetime expire exactly
// when this controller is destroyed.
AnimationController::AnimationController() : m_lifetime(std::make_shared<int>(0)) {}

AnimationController::~AnimationController() = default;

void AnimationController::SetAnimation(const SpriteAnimation* anim, bool restart)
{
    if (!anim)
        return;
    if (m_queue.empty())
    {
        m_queue.push_back(anim);
        Start();
        return;
    }
    // The old front is saved before clearing so it can be compared with anim; when they match and
    // restart is false, Start is skipped and position, loops and timers carry on.
    const SpriteAnimation* previous = m_queue.front();
    m_queue.clear();
    m_queue.push_back(anim);
    if (anim != previous || restart)
        Start();
}

void AnimationController::InterruptAnimation(const SpriteAnimation* anim)
{
    if (!anim)
        return;
    // The interrupted animation stays second in the queue; when it comes back to the front,
    // Advance calls Start on it, so it plays again from frame 0.
    m_queue.push_front(anim);
    Start();
}

void AnimationController::QueueAnimation(const SpriteAnimation* anim)
{
    if (!anim)
        return;
    m_queue.push_back(anim);
    // A size of 1 after the push means nothing was playing; otherwise anim waits behind the front.
    if (m_queue.size() == 1)
        Start();
}

void AnimationController::SetFrame(int frame)
{
    // With the queue empty, Update returns at once, so the given frame stays shown.
    m_queue.clear();
    m_currentFrame = frame;
}

void AnimationController::SetFps(float fps)
{
    m_fps = fps;
    // For example, 4 fps gives 0.25 s. For fps 0 the frame time is infinite, so the test in
    // Update's loop is never true.
    m_frameTime = fps == 0.0f ? std::numeric_limits<float>::infinity() : 1.0f / fps;
}

bool AnimationController::IsPlaying(const SpriteAnimation* anim) const
{
    return !m_queue.empty() && m_queue.front() == anim;
}

void AnimationController::Update(float dt)
{
    if (m_queue.empty())
        return;
    m_elapsed += dt;
    // A frame time of 0 (infinite rate), below 0 or NaN never advances;
    // an infinite one (fps 0) never exceeds the time.
    if (!(m_frameTime > 0.0f))
        return;
    int advances = 0;
    // Example at 4 fps, from 0 with dt 0.6: 0.6 > 0.25 advances (consumed 0.25), 0.35 > 0.25
    // advances (0.5), 0.1 stops, so two frames pass.
    while (!m_queue.empty() && m_elapsed - m_consumed > m_frameTime)
    {
        if (++advances > MaxAdvancesPerUpdate)
        {
            // Setting consumed to elapsed drops the rest of this update's time, so the next update
            // starts with no backlog.
            m_consumed = m_elapsed;
            break;
        }
        m_consumed += m_frameTime;
        Advance();
        // A linked animation keeps the timers but may bring a frame time of 0 or infinity. Without
        // this break, the loop would spin until the cap.
        if (!(m_frameTime > 0.0f))
            break;
    }
}

void AnimationController::Start()
{
    if (m_queue.empty())
        return;
    const SpriteAnimation* anim = m_queue.front();
    m_frameCount = anim->GetFrameCount();
    m_position = 0;
    m_currentFrame = anim->GetFrame(0);
    m_loopsLeft = anim->GetNumLoops();
    SetFps(anim->GetFps());
    m_consumed = 0.0f;
    m_elapsed = 0.0f;
}

void AnimationController::Advance()
{
    const SpriteAnimation* anim = m_queue.front();
    ++m_position;
    if (m_position < m_frameCount)
    {
        m_currentFrame = anim->GetFrame(m_position);
        return;
    }
    // A negative count loops forever because it is never decremented. With 2, the animation ends
    // twice with a restart and then ends on the third pass, so it plays 3 times.
    if (m_loopsLeft != 0)
    {
        m_position = 0;
        m_currentFrame = anim->GetFrame(0);
        if (m_loopsLeft > 0)
            --m_loopsLeft;
        return;
    }
    if (const SpriteAnimation* linked = anim->GetLinkedAnimation())
    {
        SwitchToLinked(linked);
        return;
    }
    // Update only calls Advance with a non-empty queue, so front and pop_front are valid here.
    // When nothing follows, the finished animation's last frame stays.
    m_queue.pop_front();
    if (!m_queue.empty())
        Start();
    else
        m_currentFrame = anim->GetFrame(anim->GetFrameCount() - 1);
}

void AnimationController::SwitchToLinked(const SpriteAnimation* linked)
{
    // Start zeroes both timers, so they are saved first and restored after it.
    const float consumed = m_consumed;
    const float elapsed = m_elapsed;
    m_queue.pop_front();
    m_queue.push_front(linked);
    Start();
    // The linked animation goes on with the time left over.
    m_consumed = consumed;
    m_elapsed = elapsed;
}
} // namespace Quillbeck
