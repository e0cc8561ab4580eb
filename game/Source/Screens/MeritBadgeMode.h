// The board of merit badges. For now a stand-in: an empty opaque screen that
// keeps the badge it was opened for (-1: none), so that the level map's
// announcement can be played and checked.
#pragma once

#include "Framework/ApplicationMode.h"

namespace Quillbeck
{
class MeritBadgeMode : public Brantle::ApplicationMode
{
public:
    explicit MeritBadgeMode(int newBadge = -1)
        : ApplicationMode(Brantle::ModeDrawKind::Opaque), m_newBadge(newBadge)
    {
    }

    int GetNewBadge() const { return m_newBadge; }

private:
    int m_newBadge;
};
} // namespace Quillbeck
