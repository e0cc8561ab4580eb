// The end of an endless run. For now a stand-in: an empty screen that keeps what
// it was opened with, so that the screens around it can be played and checked.
#pragma once

#include "Framework/ApplicationMode.h"

namespace Quillbeck
{
class EndlessLevelLoseMode : public Brantle::ApplicationMode
{
public:
    EndlessLevelLoseMode(bool tooManyMistakes, int quota, int shiftSale, int shiftNumber, int highScoreRank)
        : ApplicationMode(Brantle::ModeDrawKind::Modal), m_tooManyMistakes(tooManyMistakes), m_quota(quota),
          m_shiftSale(shiftSale), m_shiftNumber(shiftNumber), m_highScoreRank(highScoreRank)
    {
    }

    bool HasTooManyMistakes() const { return m_tooManyMistakes; }
    int GetQuota() const { return m_quota; }
    int GetShiftSale() const { return m_shiftSale; }
    int GetShiftNumber() const { return m_shiftNumber; }
    int GetHighScoreRank() const { return m_highScoreRank; }

private:
    bool m_tooManyMistakes;
    int m_quota;
    int m_shiftSale;
    int m_shiftNumber;
    int m_highScoreRank;
};
} // namespace Quillbeck
