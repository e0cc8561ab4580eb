// The dialog that opens every endless shift: the department, the shift
// number (from 1) and the shift's quota fly in once the dialog has settled,
// then "OK" shows; "OK" slides the dialog out and pops it, once.
#pragma once

#include "Screens/SlidingWindowMode.h"

namespace Quillbeck
{
class EndlessLevelIntroMode : public SlidingWindowMode
{
public:
    EndlessLevelIntroMode(int shiftNumber, int quota);

    void HandleMessage(const Brantle::Message& message) override;
    void Enter() override;

    int GetShiftNumber() const { return m_shiftNumber; }
    int GetQuota() const { return m_quota; }

private:
    int m_shiftNumber;
    int m_quota;
    bool m_leaving = false;
};
} // namespace Quillbeck
