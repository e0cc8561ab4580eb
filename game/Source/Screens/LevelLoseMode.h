// The result of a lost career level. For now a stand-in: an empty screen that keeps what
// it was opened with, so that the screens around it can be played and checked.
#pragma once

#include "Framework/ApplicationMode.h"

#include <string>

namespace Quillbeck
{
class LevelLoseMode : public Brantle::ApplicationMode
{
public:
    LevelLoseMode(bool tooManyMistakes, int dollars, int goal, const std::wstring& tipText)
        : ApplicationMode(Brantle::ModeDrawKind::Modal), m_tooManyMistakes(tooManyMistakes),
          m_dollars(dollars), m_goal(goal), m_tipText(tipText)
    {
    }

    bool HasTooManyMistakes() const { return m_tooManyMistakes; }
    int GetDollars() const { return m_dollars; }
    int GetGoal() const { return m_goal; }
    const std::wstring& GetTipText() const { return m_tipText; }

private:
    bool m_tooManyMistakes;
    int m_dollars;
    int m_goal;
    std::wstring m_tipText;
};
} // namespace Quillbeck
