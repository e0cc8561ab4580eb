// The merit badge board (a badge number to award first, or -1 for the board only). For now a stand-in: an
// empty screen that keeps what it was opened with, so that the screens around it can be played and checked.
#pragma once

#include "Framework/ApplicationMode.h"

namespace Quillbeck
{
class MeritBadgeMode : public Brantle::ApplicationMode
{
public:
    explicit MeritBadgeMode(int newBadge)
        : ApplicationMode(Brantle::ModeDrawKind::Modal), m_newBadge(newBadge)
    {
    }

    int GetNewBadge() const { return m_newBadge; }

private:
    int m_newBadge;
};
} // namespace Quillbeck
