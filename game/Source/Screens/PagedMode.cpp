/*
 * Handles page turning and leaving for a reading screen. Prev and Next call ShowPage on the
 * neighbouring page only when HasPage allows it, so Prev on the first page does nothing. The back
 * button queues a single pop. Activate clears m_leaving, so a screen shown again can leave again,
 * and starts the menu music.
 */
#include "Screens/PagedMode.h"

#include "Foundation/MenuMusic.h"
#include "Foundation/ScreenChanges.h"
#include "Foundation/ScreenLayout.h"
#include "Framework/Window.h"

#include <string>

namespace Quillbeck
{
PagedMode::PagedMode(Brantle::ModeDrawKind drawKind, const char* backButton, int page)
    : ApplicationMode(drawKind), m_page(page), m_backButton(backButton)
{
}

void PagedMode::Activate()
{
    m_leaving = false;
    MenuMusic::Instance()->Play();
}

void PagedMode::HandleMessage(const Brantle::Message& message)
{
    ApplicationMode::HandleMessage(message);
    if (m_leaving)
        return;
    const Brantle::InternedName name = ClickedButtonName(*this, message);
    if (name.IsEmpty())
        return;
    if (name == m_backButton)
    {
        m_leaving = true;
        QueueScreenChange(nullptr, Brantle::ModeChangePop);
    }
    else if (name == "Prev" && HasPage(m_page - 1))
        ShowPage(m_page - 1);
    else if (name == "Next" && HasPage(m_page + 1))
        ShowPage(m_page + 1);
}
} // namespace Quillbeck
