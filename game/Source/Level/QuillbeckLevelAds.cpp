// QuillbeckLevel's builder of the ad signs: from the level layout and for an
// advert goodie an endless run has bought.
#include "Level/QuillbeckLevel.h"

#include "Floor/AdBar.h"
#include "Floor/BannerAdBar.h"
#include "Foundation/GameDefinitions.h"
#include "Foundation/XmlReader.h"
#include "Framework/ObjectDatabase.h"

namespace Quillbeck
{
using Brantle::Vector2;

// The new sign is handed to the current screen with AddObject, and the returned pointer lets the
// caller start its blink.
AdvertSign* QuillbeckLevel::AddAdvertSign(int type, const Vector2<float>& boxAt)
{
    // Without a current screen nothing is allocated and the caller gets null.
    Brantle::ObjectDatabase* screen = Brantle::ObjectDatabase::GetCurrent();
    if (!screen)
        return nullptr;
    AdvertSign* sign = nullptr;
    Vector2<float> signAt;
    if (type == PowerupType::AdBar)
    {
        // The sign takes the level's ad price list and the box position, while the sign itself is
        // placed from the game settings rather than at boxAt.
        sign = new AdBar(GetPowerupCosts(AdCosts), boxAt);
        signAt = Vector2<float>(m_gameSettings.adBarLocX, m_gameSettings.adBarLocY);
    }
    else if (type == PowerupType::BannerAdBar)
    {
        sign = new BannerAdBar(GetPowerupCosts(BannerAdCosts), boxAt);
        signAt = Vector2<float>(m_gameSettings.bannerAdBarLocX, m_gameSettings.bannerAdBarLocY);
    }
    else
        return nullptr;
    // The place is set before AddObject, so the sign joins the screen already where it belongs.
    sign->SetLocation(signAt);
    screen->AddObject(sign);
    return sign;
}

void QuillbeckLevel::LoadAdvertLayout(XmlReader& reader, const xmlpp::Node* layout)
{
    const struct
    {
        const char* element;
        int type;
    } kinds[] = {{"AdBarDonationBox", PowerupType::AdBar},
                 {"BannerAdBarDonationBox", PowerupType::BannerAdBar}};
    // Each kind is searched separately with a limit of one, so a layout can hold one plain box and
    // one banner box.
    for (const auto& kind : kinds)
        for (const xmlpp::Node* node : reader.FindNodesAtMost(layout, kind.element, 1))
        {
            // A missing x or y throws, and signs built for earlier kinds stay on the screen.
            const Vector2<float> boxAt(reader.GetRequiredAttribute<float>(node, "x"),
                                       reader.GetRequiredAttribute<float>(node, "y"));
            // An absent newPowerupBlink counts as true.
            const bool blink = reader.GetAttribute<bool>(node, "newPowerupBlink", true, nullptr);
            AdvertSign* sign = AddAdvertSign(kind.type, boxAt);
            if (sign && blink)
                sign->StartNewPowerupBlink();
        }
}

void QuillbeckLevel::InstallEndlessAdvert(const Vector2<float>& at, int type)
{
    // One sign of either kind per floor: the layout's comes first.
    Brantle::ObjectDatabase* screen = Brantle::ObjectDatabase::GetCurrent();
    // Either kind blocks the other; a layout AdBar, for example, also stops a bought banner sign.
    if (!screen || !screen->FindObjectsByType(Brantle::InternedName(AdBar::Kind.typeName)).empty() ||
        !screen->FindObjectsByType(Brantle::InternedName(BannerAdBar::Kind.typeName)).empty())
        return;
    // A bought sign never blinks here, and a non-ad type places nothing.
    AddAdvertSign(type, at);
}
} // namespace Quillbeck
