// The shift clock at the top of an endless shift's screen: a face whose hand
// moves in nine steps from a full shift (frame 0) to its end (frame 8),
// ticking at each step, and the whole seconds left beside it. The level owns
// the time and sets it every update; the clock only shows it.
//
// The clock-stop goodie's effect: an hourglass flies from the goodie to the
// clock, and two starbursts glow yellow, flash faster 3 s before the freeze
// ends and turn red for its last second. The effect's objects go together
// when the freeze is over or a new one starts.
//
// A shift of 0 seconds or less shows the last frame and never ticks.
//
// Found by its name "LevelClock"; UI thread; lives in the play screen.
#pragma once

#include "Base/Vector2.h"
#include "Foundation/AnimatedSpriteObject.h"

namespace Quillbeck
{
class MyTextSpriteObject;

class LevelClock : public AnimatedSpriteObject
{
public:
    static constexpr float Depth = 20.0f;
    static constexpr int FrameCount = 9;

    static Brantle::InternedName ClockName();

    // Built at (0, 0) and moved afterwards; the seconds text follows it.
    explicit LevelClock(int shiftLength);
    // Deletes the text only when no screen took it.
    ~LevelClock() override;

    void SetShiftLength(int seconds);
    // Shows t seconds left: "SFX_ClockOver" when it reaches 0, otherwise
    // "SFX_ClockTick" when the face moved on a step.
    void SetTimeLeft(float t);
    // The goodie's effect from `from` for a freeze of `duration` seconds;
    // any running one goes first.
    void StartClockStopper(const Brantle::Vector2<float>& from, float duration);
    void StopClockStopper();

    int GetShiftLength() const { return m_shiftLength; }
    float GetTimeLeft() const { return m_timeLeft; }
    // The face's step for t seconds left, 0..8.
    int StepFor(float t) const;
    MyTextSpriteObject* GetTimeText() const { return m_timeText; }

private:
    MyTextSpriteObject* m_timeText = nullptr;
    bool m_ownsText = false;
    int m_shiftLength = 0;
    float m_timeLeft = 0.0f;
    float m_secondsPerFrame = 0.0f;
};
} // namespace Quillbeck
