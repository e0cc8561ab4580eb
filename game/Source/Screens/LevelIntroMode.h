// The dialog that introduces a career level. For now a stand-in: an empty screen that keeps what
// it was opened with, so that the screens around it can be played and checked.
#pragma once

#include "Framework/ApplicationMode.h"

#include <string>

namespace Quillbeck
{
class LevelIntroMode : public Brantle::ApplicationMode
{
public:
    LevelIntroMode(const std::wstring& introText, const std::wstring& nameplateText, int goal, int expertGoal)
        : ApplicationMode(Brantle::ModeDrawKind::Modal), m_introText(introText),
          m_nameplateText(nameplateText), m_goal(goal), m_expertGoal(expertGoal)
    {
    }

    const std::wstring& GetIntroText() const { return m_introText; }
    const std::wstring& GetNameplateText() const { return m_nameplateText; }
    int GetGoal() const { return m_goal; }
    int GetExpertGoal() const { return m_expertGoal; }

private:
    std::wstring m_introText;
    std::wstring m_nameplateText;
    int m_goal;
    int m_expertGoal;
};
} // namespace Quillbeck
