// The credits: one layout per page ("Page0", "Page1", ...), counted from the
// layouts the group holds, with "Prev", "Next", "Back", the player character
// and a copyright line.
#pragma once

#include "Framework/ApplicationMode.h"

namespace Quillbeck
{
class CreditsMode : public Brantle::ApplicationMode
{
public:
    CreditsMode();

    int GetPage() const { return m_page; }
    int GetPageCount() const { return m_pageCount; }

    void HandleMessage(const Brantle::Message& message) override;
    void Enter() override;
    void Activate() override;

private:
    void ShowPage(int page);

    int m_page = -1;
    int m_pageCount = 0;
    bool m_leaving = false;
};
} // namespace Quillbeck
