// The board of the twenty merit badges (twelve goodie badges, eight customer
// badges); an earned badge shows its picture and its label. Opened with the
// number of a badge just earned, the board first plays the award show: the
// board darkens, a spotlight opens, the badge and its name pop up, and the
// badge flies to its place where it keeps bobbing among sparkles. "OK" (or
// Return) closes the board at any moment, once.
#pragma once

#include "Framework/ApplicationMode.h"

#include <string>

namespace Quillbeck
{
class MeritBadgeMode : public Brantle::ApplicationMode
{
public:
    static constexpr int NoBadge = -1;

    // newBadge: the badge to award (0 to 19); any other value shows the board only.
    explicit MeritBadgeMode(int newBadge);

    int GetNewBadge() const { return m_newBadge; }
    // Whether Enter started the award show (a badge to award and every tunable present).
    bool IsShowingAward() const { return m_showingAward; }

    void Enter() override;
    void Activate() override;
    void HandleMessage(const Brantle::Message& message) override;

    // The award show for the new badge; false (with a log line naming the
    // value) when a tunable of the show is missing, and then nothing is shown.
    bool PlayBadgeAward();

private:
    int m_newBadge;
    bool m_showingAward = false;
    bool m_closing = false;
};
} // namespace Quillbeck
