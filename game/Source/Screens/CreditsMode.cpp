#include "Screens/CreditsMode.h"

#include "Foundation/AnimatedSpriteObject.h"
#include "Foundation/GameTextManager.h"
#include "Foundation/ScreenLayout.h"
#include "Framework/Controls/ButtonObject.h"
#include "Framework/Controls/Layout.h"
#include "Framework/TextSpriteObject.h"
#include "Resources/ResourceManager.h"

namespace Quillbeck
{
namespace
{
// Returns null when no layout descriptor has that name, so callers can probe for layouts that may
// not exist.
Brantle::Layout* FindLayout(const std::string& name)
{
    Brantle::ResourceDescriptor<Brantle::Layout>* descriptor =
        Brantle::FindDescriptor<Brantle::Layout>(Brantle::InternedName(name));
    return descriptor ? descriptor->Get() : nullptr;
}

Brantle::Layout* PageLayout(int page)
{
    return FindLayout("Page" + std::to_string(page));
}
} // namespace

CreditsMode::CreditsMode() : PagedMode(Brantle::ModeDrawKind::Opaque, "Back", -1) {}

void CreditsMode::Enter()
{
    LoadScreenGroup(L"Credits");
    if (Brantle::Layout* layout = FindLayout("Credits"))
        layout->CreateObjects();

    auto* character = new AnimatedSpriteObject(2.0f, "DabnyHappySpriteType");
    AddObject(character);
    character->SetLocation(Brantle::Vector2<float>(36.0f, 269.0f));
    character->setAnimation("happy");

    if (auto* copyright =
            dynamic_cast<Brantle::TextSpriteObject*>(FindObject(Brantle::InternedName("CopyrightText"))))
        copyright->SetText(GameTextManager::Instance()->GetText("creditstext.CopyrightLine"));

    m_pageCount = 0;
    // Counting stops at the first missing number: with "Page0", "Page1" and "Page3", the count is
    // 2 and "Page3" is never shown.
    while (PageLayout(m_pageCount))
        ++m_pageCount;
    if (m_pageCount > 0)
        ShowPage(0);
}

void CreditsMode::ShowPage(int page)
{
    // Without pages (or past them) there is nothing to show: a missing page
    // layout would end the run.
    if (page == m_page || !HasPage(page))
        return;
    // The old page's objects are destroyed before the new page's are created, so two pages are
    // never on screen together.
    if (m_page >= 0)
        if (Brantle::Layout* shown = PageLayout(m_page))
            shown->DestroyObjects();
    m_page = page;
    PageLayout(page)->CreateObjects();
    // Prev is disabled on page 0 and Next on the last page: with 3 pages, page 2 gives 2 + 1 == 3,
    // so Next is disabled.
    if (auto* prev = dynamic_cast<Brantle::ButtonObject*>(FindObject(Brantle::InternedName("Prev"))))
        prev->SetEnabled(page != 0);
    if (auto* next = dynamic_cast<Brantle::ButtonObject*>(FindObject(Brantle::InternedName("Next"))))
        next->SetEnabled(page + 1 != m_pageCount);
}

} // namespace Quillbeck
