// The summary of a passed endless shift. For now a stand-in: an empty screen that keeps what
// it was opened with, so that the screens around it can be played and checked.
#pragma once

#include "Framework/ApplicationMode.h"

namespace Quillbeck
{
class EndlessLevelSummaryMode : public Brantle::ApplicationMode
{
public:
    explicit EndlessLevelSummaryMode(int extraCash)
        : ApplicationMode(Brantle::ModeDrawKind::Modal), m_extraCash(extraCash)
    {
    }

    int GetExtraCash() const { return m_extraCash; }

private:
    int m_extraCash;
};
} // namespace Quillbeck
