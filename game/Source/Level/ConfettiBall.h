// A burst of confetti and twinkling stars for a reached goal. The ball draws
// nothing: it is the parent of the pieces it spawns and removes itself when the
// last of its stars has finished, so the level can wait for every ball.
//
// Named and typed "ConfettiBall" (several can be under way at once); UI
// thread; lives in the play screen.
#pragma once

#include "Foundation/MyMovingObject.h"

namespace Quillbeck
{
class ConfettiBall : public MyMovingObject
{
public:
    static constexpr float Depth = 30.0f;
    static constexpr int StarCount = 12;

    static Brantle::InternedName BallName();

    ConfettiBall();

    Brantle::InternedName GetTypeName() const override { return BallName(); }

    // Spawns the confetti sheet and the stars at the ball's location; call once,
    // after the ball has been added to the current screen.
    void Burst();
};
} // namespace Quillbeck
