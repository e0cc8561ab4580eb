// The dialog that ends an endless run: why it ended (quota missed or too
// many mistakes), the shift it ended in, the shift's sale, the shifts
// completed and the run's total, whether the run entered the department's
// high scores, the player character and the store owner's bubble. "OK"
// empties the stack for the department select screen, with the high-score
// screen on top at the run's rank when it made the table; it acts once and
// does not slide out.
#pragma once

#include "Screens/SlidingWindowMode.h"

namespace Quillbeck
{
class EndlessLevelLoseMode : public SlidingWindowMode
{
public:
    EndlessLevelLoseMode(bool tooManyMistakes, int quota, int shiftSale, int shiftNumber, int highScoreRank);

    void HandleMessage(const Brantle::Message& message) override;
    void Enter() override;

    bool HasTooManyMistakes() const { return m_tooManyMistakes; }
    int GetQuota() const { return m_quota; }
    int GetShiftSale() const { return m_shiftSale; }
    int GetShiftNumber() const { return m_shiftNumber; }
    int GetHighScoreRank() const { return m_highScoreRank; }

private:
    int m_highScoreRank;
    bool m_tooManyMistakes;
    int m_quota;
    int m_shiftSale;
    int m_shiftNumber;
    bool m_leaving = false;
};
} // namespace Quillbeck
