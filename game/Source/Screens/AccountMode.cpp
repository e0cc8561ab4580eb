/*
 * The profile picker. Enter creates RowCount empty name rows; Refresh fills them from the account
 * list in order and places the highlight and the button states. m_selected is the highlighted row,
 * or -1 for none; it starts at the current profile and follows row clicks. New and Delete push
 * their screens, OK makes the selected profile current and pops, and Cancel pops. m_leaving
 * ignores further buttons once a change is queued. Activate clears m_leaving when the screen is
 * back on top and reselects any name held in m_pendingName.
 */
#include "Screens/AccountMode.h"

#include "Foundation/AnimatedSpriteObject.h"
#include "Foundation/AnimationTask.h"
#include "Foundation/GameTextManager.h"
#include "Foundation/MenuMusic.h"
#include "Foundation/RandomDelayTask.h"
#include "Foundation/ScreenChanges.h"
#include "Foundation/ScreenLayout.h"
#include "Framework/Controls/ButtonObject.h"
#include "Framework/Controls/Layout.h"
#include "Framework/ImageSpriteObject.h"
#include "Framework/Message.h"
#include "Framework/RepeatingTask.h"
#include "Framework/SerialTask.h"
#include "Framework/TextSpriteObject.h"
#include "Framework/Window.h"
#include "Graphics/Font.h"
#include "Resources/ResourceManager.h"
#include "Resources/ResourcePtr.h"
#include "Resources/UserAccount.h"
#include "Resources/UserAccounts.h"
#include "Screens/DeleteAccountMode.h"
#include "Screens/NewAccountMode.h"

namespace Quillbeck
{
namespace
{
const char* const AccountLayout = "Account";

// "Name0", "Name1", and so on: the same names Refresh looks up to fill the rows.
std::string RowName(int row)
{
    return "Name" + std::to_string(row);
}
} // namespace

AccountMode::AccountMode() : ApplicationMode(Brantle::ModeDrawKind::Opaque) {}

void AccountMode::Enter()
{
    LoadScreenGroup(L"Account");
    CreateScreenLayout(AccountLayout);

    Brantle::ResourcePtr<Brantle::Graphics::Font> font(NameFont);
    // The rows start at (NameX, NameY), one RowHeight apart.
    for (int row = 0; row < RowCount; ++row)
        AddObject(new Brantle::TextSpriteObject(Brantle::InternedName(RowName(row)), 4.0f,
                                                Brantle::Vector2<float>(NameX, NameY + RowHeight * row),
                                                std::wstring(), font.Get(), Brantle::ColorF(1, 1, 1, 1),
                                                0.0f));

    RequireLayoutObject<Brantle::TextSpriteObject>(*this, AccountLayout, "TitleText")
        ->SetText(GameTextManager::Instance()->GetText("gametext.ProfilesLabel"));

    // Stays -1 when the current profile is not among the first RowCount accounts.
    m_selected = -1;
    const std::vector<Brantle::UserAccount*> accounts = Brantle::GetUserAccounts();
    for (int row = 0; row < RowCount && row < static_cast<int>(accounts.size()); ++row)
        if (accounts[row] == Brantle::GetCurrentUserAccount())
            m_selected = row;

    // The player character: a happy grin now and then, and a blink.
    auto* happy = new AnimatedSpriteObject(4.0f, "DabnyHappySpriteType");
    AddObject(happy);
    happy->SetLocation(Brantle::Vector2<float>(43.0f, 263.0f));
    happy->setAnimation("excited-static");
    happy->AddTask(new Brantle::RepeatingTask(new RandomDelayTask(4.0f, 10.0f),
                                              new AnimationTask("excited-mouth", true)));
    auto* blink = new AnimatedSpriteObject(4.1f, "DabnyBlinkSpriteType");
    AddObject(blink);
    blink->SetLocation(Brantle::Vector2<float>(84.0f, 321.0f));
    blink->AddTask(
        new Brantle::RepeatingTask(new RandomDelayTask(0.5f, 3.0f), new AnimationTask("default", true)));
}

PlayerNameRoom AccountMode::GetPlayerNameRoom()
{
    // The room runs from the name's x to the list's right edge, less Gap.
    return PlayerNameRoom::InFont("AccountMode", NameFont,
                                  static_cast<int>(ListX + ListWidth - NameX) - PlayerNameRoom::Gap);
}

void AccountMode::Activate()
{
    m_leaving = false;
    if (!m_pendingName.empty())
    {
        const std::vector<Brantle::UserAccount*> accounts = Brantle::GetUserAccounts();
        // Selects the row holding that name; with no match, the selection is kept. The name is
        // cleared so that it applies only once.
        for (int row = 0; row < RowCount && row < static_cast<int>(accounts.size()); ++row)
            if (accounts[row]->GetName() == m_pendingName)
                m_selected = row;
        m_pendingName.clear();
    }
    Refresh();
    MenuMusic::Instance()->Play();
}

void AccountMode::Refresh()
{
    const std::vector<Brantle::UserAccount*> accounts = Brantle::GetUserAccounts();
    const int count = static_cast<int>(accounts.size());
    for (int row = 0; row < RowCount; ++row)
        RequireLayoutObject<Brantle::TextSpriteObject>(*this, AccountLayout, RowName(row).c_str())
            ->SetText(row < count ? accounts[row]->GetName() : std::wstring());

    // After a delete, a selection past the end moves to the last row. With 3 accounts and row 3
    // selected, the selection becomes 2; with no accounts, -1.
    if (m_selected >= count)
        m_selected = count - 1;
    auto* highlight = RequireLayoutObject<Brantle::ImageSpriteObject>(*this, AccountLayout, "SlotHilite");
    highlight->SetVisible(m_selected >= 0);
    if (m_selected >= 0)
        highlight->SetLocation(Brantle::Vector2<float>(247.0f, 149.0f + RowHeight * m_selected));

    // New is enabled only while a row is free. Delete needs a selection and at least two profiles,
    // so the last profile cannot be deleted.
    RequireLayoutObject<Brantle::ButtonObject>(*this, AccountLayout, "New")->SetEnabled(count < RowCount);
    RequireLayoutObject<Brantle::ButtonObject>(*this, AccountLayout, "Delete")
        ->SetEnabled(m_selected >= 0 && count >= 2);
}

Brantle::MessageResult AccountMode::MouseDown(Brantle::MouseButton button, int x, int y)
{
    if (button == Brantle::MouseButton::Left && x >= ListX && x < ListX + ListWidth && y >= ListY &&
        y < ListY + ListHeight)
    {
        // For example, y = ListY + 2.5 x RowHeight gives row 2. Rows without an account and the
        // selected row are ignored.
        const int row = static_cast<int>((static_cast<float>(y) - ListY) / RowHeight);
        const int count = static_cast<int>(Brantle::GetUserAccounts().size());
        if (row < count && row != m_selected)
        {
            m_selected = row;
            Refresh();
        }
    }
    // The base handler always runs, so the layout's buttons still get the click.
    return ApplicationMode::MouseDown(button, x, y);
}

void AccountMode::HandleMessage(const Brantle::Message& message)
{
    ApplicationMode::HandleMessage(message);
    // Once a screen change is queued, a second click cannot queue another.
    if (m_leaving)
        return;
    const Brantle::InternedName name = ClickedButtonName(*this, message);
    if (name.IsEmpty())
        return;
    const std::vector<Brantle::UserAccount*> accounts = Brantle::GetUserAccounts();
    // Checked against the list read now, because it may have changed since Refresh.
    const bool selected = m_selected >= 0 && m_selected < static_cast<int>(accounts.size());
    if (name == "New")
    {
        m_leaving = true;
        QueueScreenChange(new NewAccountMode(this), Brantle::ModeChangePush);
    }
    else if (name == "Delete" && selected)
    {
        m_leaving = true;
        // The delete screen gets the profile's name, not its row.
        QueueScreenChange(new DeleteAccountMode(accounts[m_selected]->GetName()), Brantle::ModeChangePush);
    }
    else if (name == "OK")
    {
        // No row highlighted (the current profile lies past the list): nothing to choose.
        if (selected)
            Brantle::SetCurrentUserAccount(accounts[m_selected]->GetName());
        m_leaving = true;
        // OK pops whether or not a profile was chosen.
        QueueScreenChange(nullptr, Brantle::ModeChangePop);
    }
    else if (name == "Cancel")
    {
        m_leaving = true;
        QueueScreenChange(nullptr, Brantle::ModeChangePop);
    }
}
} // namespace Quillbeck
