/*
 * Builds sprite animations from frame-list text or from a numeric frame range. Each value-taking
 * constructor runs CheckValue, fills m_frames, then calls FinishFrames. So a negative rate or
 * duration throws before any frame is read, and the frame count is final before the rate is
 * derived from it.
 */
#include "Foundation/SpriteAnimation.h"

#include "Base/EngineError.h"
#include "Foundation/FrameList.h"

#include <limits>
#include <utility>

namespace Quillbeck
{
// The braces make a one-element list holding frame 0, not an empty list of size 0.
SpriteAnimation::SpriteAnimation() : m_frames{0} {}

SpriteAnimation::SpriteAnimation(std::string name, const std::string& frameList, float value, int numLoops,
                                 std::string linkedAnimationName, bool isDuration)
    : m_name(std::move(name)), m_numLoops(numLoops), m_linkedAnimationName(std::move(linkedAnimationName))
{
    CheckValue(value, isDuration);
    m_frames = ParseFrameList(frameList);
    FinishFrames(value, isDuration);
}

SpriteAnimation::SpriteAnimation(std::string name, int first, int last, float value, int numLoops,
                                 std::string linkedAnimationName, bool isDuration)
    : m_name(std::move(name)), m_numLoops(numLoops), m_linkedAnimationName(std::move(linkedAnimationName))
{
    CheckValue(value, isDuration);
    AppendFrameRange(m_frames, first, last, m_name);
    FinishFrames(value, isDuration);
}

SpriteAnimation::SpriteAnimation(const SpriteAnimation& other)
    : m_name(other.m_name), m_frames(other.m_frames), m_fps(other.m_fps), m_numLoops(other.m_numLoops),
      m_linkedAnimationName(other.m_linkedAnimationName)
{
}

void SpriteAnimation::CheckValue(float value, bool isDuration)
{
    if (value < 0.0f)
        throw Brantle::engine_error(__FILE__, __LINE__,
                                    std::string("animation ") + (isDuration ? "duration " : "fps ") +
                                        "must be >= 0");
}

void SpriteAnimation::FinishFrames(float value, bool isDuration)
{
    if (m_frames.empty())
        m_frames.push_back(0);
    // With a duration, the rate spreads the frames over it: 4 frames over 0.5 seconds give 8 fps,
    // and an empty list, padded to {0} above, over 2 seconds gives 0.5 fps.
    if (!isDuration)
        m_fps = value;
    else if (value == 0.0f)
        m_fps = std::numeric_limits<float>::infinity();
    else
        m_fps = static_cast<float>(m_frames.size()) / value;
}

std::string SpriteAnimation::FormatFrameList() const
{
    std::string text;
    // Frames {3, 4, 7} give "3, 4, 7", with the separator written only before the second and later
    // frames.
    for (std::size_t i = 0; i < m_frames.size(); ++i)
    {
        if (i > 0)
            text += ", ";
        text += std::to_string(m_frames[i]);
    }
    return text;
}
} // namespace Quillbeck
