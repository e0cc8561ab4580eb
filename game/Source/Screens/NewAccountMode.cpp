/*
 * Runs the new-profile dialog. Enter loads the NewAccount layout and hands its objects to the
 * sliding base. It caps the name field and installs a check that accepts a name only when every
 * listed screen's PlayerNameRoom fits it. HandleMessage refreshes OK on each text change, then
 * acts on a click while m_leaving is clear. Cancel (only with an owner) and a successful Confirm
 * both set m_leaving before sliding out and popping. Confirm either flags a duplicate, stays open
 * on a failed create, passes the name to the owner, or, with no owner, makes the name current and
 * deletes the previous profile.
 */
#include "Screens/NewAccountMode.h"

#include "Base/Log.h"
#include "Base/TextConversion.h"
#include "Foundation/GameTextManager.h"
#include "Foundation/ScreenLayout.h"
#include "Framework/Controls/ButtonObject.h"
#include "Framework/Controls/Layout.h"
#include "Framework/Controls/TextEditObject.h"
#include "Framework/Message.h"
#include "Framework/TextSpriteObject.h"
#include "Framework/Window.h"
#include "Resources/ResourceManager.h"
#include "Resources/UserAccount.h"
#include "Resources/UserAccounts.h"
#include "Screens/AccountMode.h"
#include "Screens/DeleteAccountMode.h"
#include "Screens/HighScoresMode.h"
#include "Screens/MainMenuMode.h"
#include "Screens/PlayerNameRoom.h"

#include <algorithm>
#include <vector>

namespace Quillbeck
{
namespace
{
const char* const NewAccountLayout = "NewAccount";

// Starts 447 above the layout's places and travels down to them as its overshoot, then settles
// back up to rest 20 above them.
SlideGeometry DialogGeometry()
{
    return SlideGeometry()
        .SetStart(Brantle::Vector2<float>(0.0f, -447.0f))
        .SetOvershoot(Brantle::Vector2<float>(0.0f, 0.0f))
        .SetRest(Brantle::Vector2<float>(0.0f, -20.0f));
}
} // namespace

NewAccountMode::NewAccountMode(AccountMode* owner)
    : SlidingWindowMode(DialogGeometry(), Brantle::ModeDrawKind::Modal), m_owner(owner)
{
}

void NewAccountMode::Enter()
{
    LoadScreenGroup(L"NewAccount");
    Brantle::Layout* layout = CreateScreenLayout(NewAccountLayout);
    // Attached before SlidingWindowMode::Enter runs, so that the base finds a manipulator holding
    // these objects and parks them at the start.
    AttachLayout(layout);
    RequireLayoutObject<Brantle::TextSpriteObject>(*this, NewAccountLayout, "TitleText")
        ->SetText(GameTextManager::Instance()->GetText("gametext.NewProfileLabel"));
    auto* field = RequireLayoutObject<Brantle::TextEditObject>(*this, NewAccountLayout, "AccountNameField");
    field->SetMaxCharacters(MaxNameCharacters);
    // Measured in each screen's own font, so that every screen shows every name whole.
    const std::vector<PlayerNameRoom> rooms = {
        MainMenuMode::GetPlayerNameRoom(), AccountMode::GetPlayerNameRoom(),
        HighScoresMode::GetPlayerNameRoom(), DeleteAccountMode::GetPlayerNameRoom()};
    // The lambda copies rooms, so it outlives Enter; a name is refused if any one room reports it
    // too wide.
    field->SetTextCheck(
        [rooms](const std::wstring& name)
        {
            return std::all_of(rooms.begin(), rooms.end(),
                               [&name](const PlayerNameRoom& room) { return room.Fits(name); });
        });
    // A player naming the first profile must name it.
    RequireLayoutObject<Brantle::ButtonObject>(*this, NewAccountLayout, "Cancel")
        ->SetEnabled(m_owner != nullptr);
    // The field starts empty here, so OK starts off.
    UpdateOkButton();
    SlidingWindowMode::Enter();
}

void NewAccountMode::Activate()
{
    SlidingWindowMode::Activate();
    // Runs on every activation, so focus returns to the field after a covering screen leaves.
    SetFocus(RequireLayoutObject<Brantle::TextEditObject>(*this, NewAccountLayout, "AccountNameField"));
}

void NewAccountMode::UpdateOkButton()
{
    RequireLayoutObject<Brantle::ButtonObject>(*this, NewAccountLayout, "OK")
        ->SetEnabled(
            !RequireLayoutObject<Brantle::TextEditObject>(*this, NewAccountLayout, "AccountNameField")
                 ->GetText()
                 .empty());
}

void NewAccountMode::HandleMessage(const Brantle::Message& message)
{
    SlidingWindowMode::HandleMessage(message);
    // OK follows the name key by key: an Enter that comes in the same batch
    // of events as the letters, before any update, finds it on.
    if (message.name == Brantle::TextEditObject::ChangeMessageName())
        UpdateOkButton();
    // After leaving begins, clicks are ignored, but the OK refresh above still runs.
    if (m_leaving)
        return;
    const Brantle::InternedName name = ClickedButtonName(*this, message);
    if (name.IsEmpty())
        return;
    // With no owner, a Cancel click matches neither branch and does nothing.
    if (name == "Cancel" && m_owner)
    {
        m_leaving = true;
        SlideOutAndSwitch(nullptr, Brantle::ModeChangePop);
    }
    else if (name == "OK")
        Confirm();
}

void NewAccountMode::Confirm()
{
    const std::wstring name =
        RequireLayoutObject<Brantle::TextEditObject>(*this, NewAccountLayout, "AccountNameField")->GetText();
    // An empty name does nothing, even if OK is somehow clicked.
    if (name.empty())
        return;
    // A taken name turns the title into a red-orange warning; m_leaving stays clear, so the player
    // can edit and try again.
    if (Brantle::UserAccountExists(name))
    {
        auto* title = RequireLayoutObject<Brantle::TextSpriteObject>(*this, NewAccountLayout, "TitleText");
        title->SetText(GameTextManager::Instance()->GetText("gametext.ProfileExists"));
        title->SetColor(Brantle::ColorF(0.83f, 0.16f, 0.0f, 1.0f));
        return;
    }
    // A profile the engine could not make (it logged why): stay open, change nothing.
    if (!Brantle::CreateUserAccount(name))
    {
        BRANTLE_LOG("NewAccountMode: profile \"%s\" could not be created\n", Brantle::ToUtf8(name).c_str());
        return;
    }
    // With an owner, the owner receives the name; this screen does not make it current.
    if (m_owner)
        m_owner->SetPendingName(name);
    else
    {
        // The first start's automatic profile gives way to the named one.
        Brantle::UserAccount* previous = Brantle::GetCurrentUserAccount();
        const std::wstring previousName = previous ? previous->GetName() : std::wstring();
        Brantle::SetCurrentUserAccount(name);
        // Skips deletion when there was no current profile or it had an empty name, and never
        // deletes the profile just made.
        if (!previousName.empty() && previousName != name)
            Brantle::DeleteUserAccount(previousName);
    }
    m_leaving = true;
    SlideOutAndSwitch(nullptr, Brantle::ModeChangePop);
}
} // namespace Quillbeck
