// The credits: one layout per page ("Page0", "Page1", ...), counted from the
// layouts the group holds, with "Prev", "Next", "Back", the player character
// and a copyright line.
#pragma once

#include "Screens/PagedMode.h"

namespace Quillbeck
{
class CreditsMode : public PagedMode
{
public:
    CreditsMode();

    int GetPageCount() const { return m_pageCount; }

    void Enter() override;

private:
    bool HasPage(int page) const override { return page >= 0 && page < m_pageCount; }
    void ShowPage(int page) override;

    int m_pageCount = 0;
};
} // namespace Quillbeck
