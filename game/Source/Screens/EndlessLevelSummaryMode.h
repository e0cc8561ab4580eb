// The dialog after a passed endless shift: the cash the shift earned above
// its quota, the cash the run had before and has now (old + new = total, from
// the run record the level already moved on), then the store owner with a
// bubble counting the shifts done. "OK" shows last and slides the dialog out
// and pops it, once.
#pragma once

#include "Screens/SlidingWindowMode.h"

namespace Quillbeck
{
class EndlessLevelSummaryMode : public SlidingWindowMode
{
public:
    explicit EndlessLevelSummaryMode(int extraCash);

    void HandleMessage(const Brantle::Message& message) override;
    void Enter() override;
    void Activate() override;

    int GetExtraCash() const { return m_extraCash; }

private:
    int m_extraCash;
    bool m_leaving = false;
};
} // namespace Quillbeck
