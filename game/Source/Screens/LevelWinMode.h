// The result of a won career level: the quota made (normal or expert), the
// department and level, the full carts and fulfilled requests and the total
// sale; it goes on by itself after 5.25 s, or at the first mouse press or the
// "NextLevel" key (Return), to the screen the level manager names next (the
// main menu alone when it names none). "RetryLevel" (R) plays the level again,
// "MainMenuWin" (Esc) returns to the main menu. The level pushes it over the
// play screen after recording the result. Built from the group and layout
// "LevelWin"; its buttons answer keys only (mouse presses never reach them).
//
// It leaves once: the first trigger queues the change and everything after it
// does nothing, so two presses in one frame advance the career once.
#pragma once

#include "Framework/ApplicationMode.h"

namespace Quillbeck
{
class LevelWinMode : public Brantle::ApplicationMode
{
public:
    static constexpr float AutoAdvanceSeconds = 5.25f;

    LevelWinMode(int dollars, bool madeExpertQuota, int requestsFulfilled, int fullCartsSameColor,
                 int fullCartsMixedColor, bool hideRequests);

    void HandleMessage(const Brantle::Message& message) override;
    // Any button, anywhere: GoNext. Handled.
    Brantle::MessageResult MouseDown(Brantle::MouseButton button, int x, int y) override;
    void Update(float dt) override;
    void Enter() override;

    // Marks the level manager's advance and leaves for its next screen:
    // pop, pop, push it; without one the main menu replaces the stack.
    void GoNext();

    int GetDollars() const { return m_dollars; }
    bool HasMadeExpertQuota() const { return m_madeExpertQuota; }
    int GetRequestsFulfilled() const { return m_requestsFulfilled; }
    int GetFullCartsSameColor() const { return m_fullCartsSameColor; }
    int GetFullCartsMixedColor() const { return m_fullCartsMixedColor; }
    bool IsRequestsLineHidden() const { return m_hideRequests; }
    bool IsLeaving() const { return m_leaving; }

private:
    // Queues the leave unless one is queued; false when it was.
    bool Leave();

    int m_dollars;
    bool m_madeExpertQuota;
    float m_elapsed = 0.0f;
    int m_requestsFulfilled;
    int m_fullCartsSameColor;
    int m_fullCartsMixedColor;
    bool m_hideRequests;
    bool m_leaving = false;
};
} // namespace Quillbeck
