// SpriteAnimation: one named animation of a sprite type: image indices into
// the type's image list in play order, a frame rate, a loop count and the name
// of the animation that takes over when it ends.
//
// - The frame list is never empty: a list without frames becomes {0}.
// - fps 0 never advances. Built from a duration, fps = frames / duration, so
//   a duration of 0 gives an infinite rate, which the controller treats as
//   never advancing too.
// - numLoops: restarts after the first run; negative loops forever.
// - The linked animation is resolved by SpriteType::LinkAnimations. A copy
//   leaves it unresolved (null); assignment copies it.
#pragma once

#include <string>
#include <vector>

namespace Quillbeck
{
class SpriteAnimation
{
public:
    // No name, the single frame 0, fps 0, no loops, no link.
    SpriteAnimation();
    // From frame-list text (FrameList.h). value is a duration in seconds
    // when isDuration is set, else frames per second. Throws engine_error
    // "animation duration must be >= 0" / "animation fps must be >= 0" for a
    // negative value (before the list is read), and the frame-list errors.
    SpriteAnimation(std::string name, const std::string& frameList, float value, int numLoops,
                    std::string linkedAnimationName, bool isDuration);
    // The frames first, first+1 ... last (counting down when last < first);
    // the same value rule and errors, and "too many frames in sprite animation
    // "<name>"" beyond MaxFrameCount frames.
    SpriteAnimation(std::string name, int first, int last, float value, int numLoops,
                    std::string linkedAnimationName, bool isDuration);
    SpriteAnimation(const SpriteAnimation& other);
    SpriteAnimation& operator=(const SpriteAnimation& other) = default;
    virtual ~SpriteAnimation() = default;

    const std::string& GetName() const { return m_name; }
    const std::vector<int>& GetFrames() const { return m_frames; }
    int GetFrameCount() const { return static_cast<int>(m_frames.size()); }
    // The image index at position (0 <= position < GetFrameCount()).
    int GetFrame(int position) const { return m_frames[static_cast<std::size_t>(position)]; }
    float GetFps() const { return m_fps; }
    int GetNumLoops() const { return m_numLoops; }
    const std::string& GetLinkedAnimationName() const { return m_linkedAnimationName; }
    const SpriteAnimation* GetLinkedAnimation() const { return m_linked; }
    void SetLinkedAnimation(const SpriteAnimation* linked) { m_linked = linked; }

    // The frames as decimal numbers joined by ", ".
    std::string FormatFrameList() const;

private:
    // Refuses a negative rate or duration, before the frames are read.
    static void CheckValue(float value, bool isDuration);
    void FinishFrames(float value, bool isDuration);

    std::string m_name;
    std::vector<int> m_frames;
    float m_fps = 0.0f;
    int m_numLoops = 0;
    std::string m_linkedAnimationName;
    const SpriteAnimation* m_linked = nullptr;
};
} // namespace Quillbeck
