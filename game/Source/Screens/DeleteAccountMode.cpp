/*
 * Asks before deleting one profile. Enter builds the "DeleteAccount" layout, sets its title and,
 * when the layout has a slot for it, the profile's name, then slides in. "OK" deletes the profile
 * and "Cancel" only leaves; both slide the dialog out and pop it. GetPlayerNameRoom works out how
 * wide a name may be within the panel picture, from the layout alone.
 */
#include "Screens/DeleteAccountMode.h"

#include "Foundation/GameTextManager.h"
#include "Foundation/ScreenLayout.h"
#include "Framework/Controls/ButtonObject.h"
#include "Framework/Controls/Layout.h"
#include "Framework/Message.h"
#include "Framework/TextSpriteObject.h"
#include "Framework/Window.h"
#include "Graphics/Image.h"
#include "Resources/ResourceManager.h"
#include "Resources/UserAccounts.h"

#include <algorithm>

namespace Quillbeck
{
namespace
{
const char* const DeleteAccountLayout = "DeleteAccount";
}

DeleteAccountMode::DeleteAccountMode(const std::wstring& profileName)
    : SlidingWindowMode(SlideGeometry()
                            .SetStart(Brantle::Vector2<float>(0.0f, -447.0f))
                            .SetOvershoot(Brantle::Vector2<float>(0.0f, 0.0f))
                            .SetRest(Brantle::Vector2<float>(0.0f, -20.0f)),
                        Brantle::ModeDrawKind::Modal),
      m_profileName(profileName)
{
}

void DeleteAccountMode::Enter()
{
    LoadScreenGroup(L"DeleteAccount");
    Brantle::Layout* layout = CreateScreenLayout(DeleteAccountLayout);
    AttachLayout(layout);
    RequireLayoutObject<Brantle::TextSpriteObject>(*this, DeleteAccountLayout, "TitleText")
        ->SetText(GameTextManager::Instance()->GetText("gametext.DeleteProfileLabel"));
    // Optional: the name of the profile that would go.
    if (auto* nameText =
            dynamic_cast<Brantle::TextSpriteObject*>(FindObject(Brantle::InternedName("ProfileNameText"))))
        nameText->SetText(m_profileName);
    SlidingWindowMode::Enter();
}

PlayerNameRoom DeleteAccountMode::GetPlayerNameRoom()
{
    // This method is static, so it loads the group itself before it reads the layout entries.
    LoadScreenGroup(L"DeleteAccount");
    const std::optional<Brantle::LayoutEntry> name = FindLayoutEntry(DeleteAccountLayout, "ProfileNameText");
    // A question without the name: any name fits.
    if (!name)
        return {};
    const Brantle::LayoutEntry panel = RequireLayoutEntry(DeleteAccountLayout, "Panel");
    const Brantle::Graphics::Image* picture = panel.RequireImage(L"src");
    // The usable span is the panel picture's width, inset by Gap on each side.
    const float left = panel.GetLocation().x + PlayerNameRoom::Gap;
    const float right = panel.GetLocation().x + static_cast<float>(picture->GetWidth()) - PlayerNameRoom::Gap;
    const float x = name->GetLocation().x;
    float width = right - x;
    // With left 110, right 390 and the name at x 200: the default case gives 190, case 1 (the text
    // spreads both ways from x) gives 2 × min(90, 190) = 180, and case 2 (the text ends at x)
    // gives 90.
    switch (Brantle::LayoutEntry::ParseHAlign(name->GetString(L"halign")))
    {
    case 1:
        width = 2.0f * std::min(x - left, right - x);
        break;
    case 2:
        width = x - left;
        break;
    default:
        break;
    }
    // A name placed outside the span gives a negative width, which becomes 0; fractions are
    // truncated.
    return {name->RequireFont(L"font"), std::max(0, static_cast<int>(width))};
}

void DeleteAccountMode::HandleMessage(const Brantle::Message& message)
{
    SlidingWindowMode::HandleMessage(message);
    // Once the dialog is leaving, further clicks are ignored, so a second "OK" during the
    // slide-out cannot delete anything again.
    if (m_leaving)
        return;
    const Brantle::InternedName name = ClickedButtonName(*this, message);
    if (name.IsEmpty())
        return;
    // The profile is deleted before the slide-out starts; clicks on any other named button do
    // nothing.
    if (name == "OK")
        Brantle::DeleteUserAccount(m_profileName);
    if (name == "OK" || name == "Cancel")
    {
        m_leaving = true;
        SlideOutAndSwitch(nullptr, Brantle::ModeChangePop);
    }
}
} // namespace Quillbeck
