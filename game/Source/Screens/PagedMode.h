// PagedMode: a reading screen that shows one page at a time (the credits,
// the high-score tables). "Prev" and "Next" turn
// to a page that exists, the back button pops the screen once, and the menu
// music plays while it is on top. The derived screen says which pages exist
// and shows them.
#pragma once

#include "Framework/ApplicationMode.h"

namespace Quillbeck
{
class PagedMode : public Brantle::ApplicationMode
{
public:
    int GetPage() const { return m_page; }

    void HandleMessage(const Brantle::Message& message) override;
    void Activate() override;

protected:
    // backButton: the name of the button that leaves; page: the page before any is shown.
    PagedMode(Brantle::ModeDrawKind drawKind, const char* backButton, int page);

    virtual bool HasPage(int page) const = 0;
    // Shows an existing page and sets m_page to it.
    virtual void ShowPage(int page) = 0;
    int m_page;

private:
    const char* m_backButton;
    bool m_leaving = false;
};
} // namespace Quillbeck
