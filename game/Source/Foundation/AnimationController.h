// AnimationController: plays the animations of one sprite type. It keeps a
// queue whose front is the playing animation, advances frames at that
// animation's rate, loops, hands over to linked animations and knows the image
// index to show. It is an object of the screen's database, so the database's
// update advances it; sprites read their frame from it.
//
// Timing rules callers rely on:
// - A frame passes each time the time since the animation started, less the
//   time already turned into frames, exceeds the frame time (strictly): after
//   0.5 s at 4 fps the second frame shows, not the third.
// - Loops restart at the first frame; at the end a linked animation takes the
//   front and the time left over keeps advancing it in the same update; a
//   queued animation starts with its timing at 0 (the time left over is
//   dropped); with nothing left the last frame stays.
// - fps 0 (or below, or an infinite rate from a duration of 0) never advances.
// - At most MaxAdvancesPerUpdate frames pass in one update; the rest of that
//   update's time is dropped, so a very high rate or a cycle of links ends.
//
// The controller does not own its animations (the sprite type does) and
// ignores null ones. User-interface thread only.
#pragma once

#include "Framework/Object.h"

#include <deque>
#include <memory>

namespace Quillbeck
{
class SpriteAnimation;

class AnimationController : public Brantle::Object
{
public:
    static constexpr int MaxAdvancesPerUpdate = 1024;

    // Empty queue, showing image index 0.
    AnimationController();
    ~AnimationController() override;

    // With an empty queue: queues and starts anim. Otherwise the queue is
    // cleared and anim queued; it starts unless it was the front already and
    // restart is false (then it goes on where it was).
    void SetAnimation(const SpriteAnimation* anim, bool restart);
    // Puts anim at the front and starts it; when it ends without a link and
    // loops, the interrupted one starts again from its first frame.
    void InterruptAnimation(const SpriteAnimation* anim);
    // Appends anim; starts it when it is the only one.
    void QueueAnimation(const SpriteAnimation* anim);
    // Clears the queue and shows the image index as a still picture.
    void SetFrame(int frame);
    // The rate of the playing animation until the next one starts.
    void SetFps(float fps);
    // True when anim is at the front of the queue.
    bool IsPlaying(const SpriteAnimation* anim) const;
    bool IsIdle() const { return m_queue.empty(); }

    void Update(float dt) override;

    int GetCurrentFrame() const { return m_currentFrame; }
    float GetFps() const { return m_fps; }
    // The playing animation, or null when idle.
    const SpriteAnimation* GetPlayingAnimation() const { return m_queue.empty() ? nullptr : m_queue.front(); }

    // Expires when the controller is deleted: holders that do not own it (a
    // sprite type's shared controller) test it before use.
    std::weak_ptr<const void> GetLifetime() const { return m_lifetime; }

private:
    void Start();
    void Advance();
    void SwitchToLinked(const SpriteAnimation* linked);

    std::deque<const SpriteAnimation*> m_queue;
    int m_position = 0;
    int m_frameCount = 0;
    int m_currentFrame = 0;
    int m_loopsLeft = 0;
    float m_fps = 0.0f;
    float m_frameTime = 0.0f;
    float m_consumed = 0.0f; // seconds already turned into frames
    float m_elapsed = 0.0f;  // seconds since the animation started
    std::shared_ptr<const void> m_lifetime;
};
} // namespace Quillbeck
