// The result of a lost career level: the store owner fumes, the reason is
// named (too many mistakes, or not enough dollars with the goal missed), the
// total sale and a tip are shown, and the player retries the level
// ("RetryLevel", Return, shown after 1.1 s) or returns to the main menu
// ("MainMenu", Esc). Losing changes nothing in the player's progress. Built
// from the group "LevelLose": the layout "LevelLose" and, by the reason,
// "LevelLoseNotEnoughDollars" (the "Goal" line) or "LevelLoseTooManyMistakes".
// It leaves once: after the first button, later presses do nothing.
#pragma once

#include "Framework/ApplicationMode.h"

#include <string>

namespace Quillbeck
{
class LevelLoseMode : public Brantle::ApplicationMode
{
public:
    LevelLoseMode(bool tooManyMistakes, int dollars, int goal, const std::wstring& tipText);

    void HandleMessage(const Brantle::Message& message) override;
    void Enter() override;

    bool HasTooManyMistakes() const { return m_tooManyMistakes; }
    int GetDollars() const { return m_dollars; }
    int GetGoal() const { return m_goal; }
    const std::wstring& GetTipText() const { return m_tipText; }

private:
    bool m_tooManyMistakes;
    int m_dollars;
    int m_goal;
    std::wstring m_tipText;
    bool m_leaving = false;
};
} // namespace Quillbeck
