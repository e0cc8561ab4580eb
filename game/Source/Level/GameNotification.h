// The big sign in the middle of the play screen that pops up for a second:
// few customers left (frame 0), goal reached (1, also the endless quota),
// expert goal reached (2). One per level, reused; a new sign restarts the pop.
//
// Found by its name "GameNotification"; UI thread; lives in the play screen.
#pragma once

#include "Foundation/AnimatedSpriteObject.h"

namespace Quillbeck
{
class GameNotification : public AnimatedSpriteObject
{
public:
    static constexpr float Depth = 50.0f;
    static constexpr int CustomersLeftFrame = 0;
    static constexpr int GoalFrame = 1;
    static constexpr int ExpertGoalFrame = 2;

    static Brantle::InternedName NotificationName();

    GameNotification();

    void ShowCustomersLeftWarning() { ShowFrame(CustomersLeftFrame); }
    void ShowGoalReached() { ShowFrame(GoalFrame); }
    void ShowExpertGoalReached() { ShowFrame(ExpertGoalFrame); }
    // Pops up from nothing in 0.25 s, stays 0.75 s, then hides.
    void Show() override;

private:
    void ShowFrame(int frame);
};
} // namespace Quillbeck
