// The result of a won career level. For now a stand-in: an empty screen that keeps what
// it was opened with, so that the screens around it can be played and checked.
#pragma once

#include "Framework/ApplicationMode.h"

namespace Quillbeck
{
class LevelWinMode : public Brantle::ApplicationMode
{
public:
    LevelWinMode(int dollars, bool madeExpertQuota, int requestsFulfilled, int fullCartsSameColor,
                 int fullCartsMixedColor, bool hideRequests)
        : ApplicationMode(Brantle::ModeDrawKind::Modal), m_dollars(dollars),
          m_madeExpertQuota(madeExpertQuota), m_requestsFulfilled(requestsFulfilled),
          m_fullCartsSameColor(fullCartsSameColor), m_fullCartsMixedColor(fullCartsMixedColor),
          m_hideRequests(hideRequests)
    {
    }

    int GetDollars() const { return m_dollars; }
    bool HasMadeExpertQuota() const { return m_madeExpertQuota; }
    int GetRequestsFulfilled() const { return m_requestsFulfilled; }
    int GetFullCartsSameColor() const { return m_fullCartsSameColor; }
    int GetFullCartsMixedColor() const { return m_fullCartsMixedColor; }
    bool IsRequestsLineHidden() const { return m_hideRequests; }

private:
    int m_dollars;
    bool m_madeExpertQuota;
    int m_requestsFulfilled;
    int m_fullCartsSameColor;
    int m_fullCartsMixedColor;
    bool m_hideRequests;
};
} // namespace Quillbeck
