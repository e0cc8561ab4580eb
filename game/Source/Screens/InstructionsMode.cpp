/*
 * Pages through instruction images loaded from the resource group by number. Enter translates the
 * chapter buttons' texts and shows page 0. ShowPage swaps both images, checks the chapter that
 * covers the page and enables Prev and Next. HandleMessage turns Prev, Next, Back and "Nav<n>"
 * clicks into page changes or a single pop, guarded by m_leaving.
 */
#include "Screens/InstructionsMode.h"

#include "Base/TextConversion.h"
#include "Foundation/GameTextManager.h"
#include "Foundation/MenuMusic.h"
#include "Foundation/ScreenChanges.h"
#include "Foundation/ScreenLayout.h"
#include "Framework/Controls/ButtonObject.h"
#include "Framework/Controls/ControlName.h"
#include "Framework/Controls/Layout.h"
#include "Framework/Controls/RadioButtonObject.h"
#include "Framework/ImageSpriteObject.h"
#include "Framework/Message.h"
#include "Framework/Window.h"
#include "Graphics/Image.h"
#include "Resources/ResourceManager.h"
#include "Resources/ResourcePtr.h"

namespace Quillbeck
{
namespace
{
const char* const InstructionsLayout = "Instructions";

Brantle::Graphics::Image* PageImage(const char* prefix, int page)
{
    // Builds "<prefix><page>", for example "InstructionsPage2". A null result is taken as no such
    // page.
    return Brantle::ResourcePtr<Brantle::Graphics::Image>(prefix + std::to_string(page)).Get();
}
} // namespace

InstructionsMode::InstructionsMode() : ApplicationMode(Brantle::ModeDrawKind::Modal) {}

void InstructionsMode::Enter()
{
    LoadScreenGroup(L"Instructions");
    CreateScreenLayout(InstructionsLayout);
    // The chapter buttons carry text keys in the layout.
    for (Brantle::ObjectHandle handle : FindObjectsByType(Brantle::RadioButtonObject::TypeName()))
        if (auto* radio = dynamic_cast<Brantle::RadioButtonObject*>(GetObject(handle)))
            radio->SetText(GameTextManager::Instance()->GetText(Brantle::ToUtf8(radio->GetText())));
    ShowPage(0);
}

void InstructionsMode::Activate()
{
    // Allows input again each time the screen becomes active.
    m_leaving = false;
    MenuMusic::Instance()->Play();
}

void InstructionsMode::ShowPage(int page)
{
    if (auto* picture = dynamic_cast<Brantle::ImageSpriteObject*>(FindObject(Brantle::InternedName("Page"))))
        picture->SetImage(PageImage("InstructionsPage", page));
    if (auto* label = dynamic_cast<Brantle::ImageSpriteObject*>(FindObject(Brantle::InternedName("Label"))))
        label->SetImage(PageImage("InstructionsLabel", page));

    // Checks the nearest chapter button at or before the page. For example, with Nav0 and Nav3,
    // page 5 checks Nav3.
    for (int chapter = page; chapter >= 0; --chapter)
        if (auto* radio = dynamic_cast<Brantle::RadioButtonObject*>(
                FindObject(Brantle::InternedName("Nav" + std::to_string(chapter)))))
        {
            radio->SetChecked(true);
            break;
        }

    if (auto* prev = dynamic_cast<Brantle::ButtonObject*>(FindObject(Brantle::InternedName("Prev"))))
        prev->SetEnabled(page > 0);
    if (auto* next = dynamic_cast<Brantle::ButtonObject*>(FindObject(Brantle::InternedName("Next"))))
        next->SetEnabled(PageImage("InstructionsPage", page + 1) != nullptr);
    m_page = page;
}

void InstructionsMode::HandleMessage(const Brantle::Message& message)
{
    // The base sees every message first, even ones this screen then ignores.
    ApplicationMode::HandleMessage(message);
    Brantle::Object* sender = GetObject(message.sender);
    // Messages from unknown senders, or any that arrive after Back, are dropped, so Back cannot
    // pop twice.
    if (!sender || m_leaving)
        return;
    const Brantle::InternedName name = sender->GetName();
    if (message.name == Brantle::ButtonObject::ClickMessageName())
    {
        if (name == "Prev" && m_page > 0)
            ShowPage(m_page - 1);
        else if (name == "Next" && PageImage("InstructionsPage", m_page + 1))
            ShowPage(m_page + 1);
        else if (name == "Back")
        {
            m_leaving = true;
            QueueScreenChange(nullptr, Brantle::ModeChangePop);
        }
    }
    else if (message.name == Brantle::RadioButtonObject::ClickMessageName())
    {
        // A negative result means the name was not "Nav" plus a number, so it is ignored.
        const int page = Brantle::NumberAfterWord(name, "Nav");
        if (page >= 0)
            ShowPage(page);
    }
}
} // namespace Quillbeck
