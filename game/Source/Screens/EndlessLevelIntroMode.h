// The dialog that opens an endless shift. For now a stand-in: an empty screen that keeps what
// it was opened with, so that the screens around it can be played and checked.
#pragma once

#include "Framework/ApplicationMode.h"

namespace Quillbeck
{
class EndlessLevelIntroMode : public Brantle::ApplicationMode
{
public:
    EndlessLevelIntroMode(int shiftNumber, int quota)
        : ApplicationMode(Brantle::ModeDrawKind::Modal), m_shiftNumber(shiftNumber), m_quota(quota)
    {
    }

    int GetShiftNumber() const { return m_shiftNumber; }
    int GetQuota() const { return m_quota; }

private:
    int m_shiftNumber;
    int m_quota;
};
} // namespace Quillbeck
