/*
 * Implements the shared ad sign that sells placards through its own upgrade box. When a purchase
 * completes, UpgradeCompleted disables the box and calls PlaceAd. PlaceAd sends an icon with a
 * starburst flying to the sign and schedules CreateAd for when the flight ends. CreateAd hangs the
 * subclass's placard in m_nextSlot, adds the kind's weight to the level, and then either picks the
 * next free slot or disables the box when every place is taken. RemoveAd undoes each of those
 * steps and asks the box to re-check approval. m_slots, m_nextSlot and m_adCount are changed
 * together so that they agree.
 */
#include "Floor/AdvertSign.h"

#include "Base/Log.h"
#include "Floor/AdvertPlacard.h"
#include "Floor/CurrentScreen.h"
#include "Floor/UpgradeBox.h"
#include "Foundation/AnimatedSpriteObject.h"
#include "Foundation/FunctionTask.h"
#include "Framework/LocationTask.h"
#include "Framework/ObjectDatabase.h"
#include "Framework/SelfDestructTask.h"
#include "Framework/SerialTask.h"
#include "Graphics/Image.h"
#include "Level/QuillbeckLevel.h"
#include "Level/TutorialEventManager.h"
#include "Resources/ResourcePtr.h"

#include <algorithm>

namespace Quillbeck
{
using Brantle::Vector2;

// Added to the sign's location in CreateAd to place the placard. For a sign at (100, 50), the
// placard goes to (102, 63).
const Vector2<float> AdvertSign::PlaceOffset(2.0f, 13.0f);

namespace
{
// Midpoint of a rect. For example, bounds (10, 20, 40, 30) give (30, 35).
Vector2<float> Centre(const Brantle::Rect<float>& bounds)
{
    return Vector2<float>(bounds.x + bounds.width * 0.5f, bounds.y + bounds.height * 0.5f);
}

} // namespace

// m_slots starts as PlaceCount empty places. The sign's width and height come from its image, so a
// missing image leaves them unset and only logs.
AdvertSign::AdvertSign(const AdvertKind& kind)
    : MyMovingObject(Depth), m_kind(kind), m_slots(PlaceCount, nullptr)
{
    m_image = Brantle::ResourcePtr<Brantle::Graphics::Image>(kind.signImage).Get();
    if (m_image)
    {
        SetWidth(static_cast<float>(m_image->GetWidth()));
        SetHeight(static_cast<float>(m_image->GetHeight()));
    }
    else
        BRANTLE_LOG("AdvertSign: image \"%s\" not found\n", kind.signImage);
}

// The stored box is what DetachAll removes, CreateAd disables or re-checks, and RemoveAd puts back
// on sale.
void AdvertSign::SetBox(UpgradeBox* box, const Vector2<float>& boxLocation)
{
    m_box = box;
    AddToCurrentScreen(box);
    box->SetLocation(boxLocation);
}

Brantle::InternedName AdvertSign::GetTypeName() const
{
    return Brantle::InternedName(m_kind.typeName);
}

// The box goes first and the pointer is cleared, so later CreateAd, RemoveAd or
// StartNewPowerupBlink calls skip it.
void AdvertSign::DetachAll()
{
    if (m_box)
    {
        m_box->Remove();
        m_box = nullptr;
    }
    MyMovingObject::DetachAll();
}

void AdvertSign::Draw()
{
    if (IsVisible())
        DrawImage(m_image);
}

// The flight starts at the centre of the box that sold the ad. The box stays disabled until
// RemoveAd re-checks it.
void AdvertSign::UpgradeCompleted(UpgradeBox* box, PowerupType::Value /*id*/)
{
    PlaceAd(Centre(box->GetBounds()));
    box->EnterDisabled();
}

void AdvertSign::PlaceAd(const Vector2<float>& from)
{
    Brantle::ObjectDatabase* screen = Brantle::ObjectDatabase::GetCurrent();
    // An icon still flying from an earlier purchase gives way to the new one.
    if (screen)
    {
        // Looks up each earlier object by its fixed name in the current screen's database, so at
        // most one icon and one starburst exist at a time.
        for (const char* name : {m_kind.iconName, m_kind.starburstName})
            if (Brantle::Object* old = screen->FindObject(Brantle::InternedName(name)))
                old->Remove();
    }

    // The icon is a child of the sign, drawn at an offset above the sign's depth. The starburst
    // below is a child of the icon and uses a smaller offset.
    auto* icon = new AnimatedSpriteObject(Brantle::InternedName(m_kind.iconName), GetDepth() + IconDepthAbove,
                                          m_kind.iconType);
    icon->SetAlignment(AlignCentre, AlignCentre);
    icon->SetLocation(from);
    AttachChild(icon);
    AddToCurrentScreen(icon);

    auto* starburst = new AnimatedSpriteObject(Brantle::InternedName(m_kind.starburstName),
                                               GetDepth() + StarburstDepthAbove, m_kind.starburstType);
    starburst->SetAlignment(AlignCentre, AlignCentre);
    starburst->SetLocation(icon->GetLocation());
    icon->AttachChild(starburst);
    AddToCurrentScreen(starburst);

    // The icon moves to the sign's centre over FlightSeconds and then removes itself.
    auto* flight = new Brantle::SerialTask(
        new Brantle::LocationTask(Centre(GetBounds()), FlightSeconds, FlightSmoothness));
    flight->AddTask(new Brantle::SelfDestructTask);
    icon->AddTask(flight);

    // The delay matches the flight time, so the placard appears as the icon arrives.
    AddTask(Brantle::DelayTask(FlightSeconds, new FunctionTask<AdvertSign>(&AdvertSign::CreateAd)));
}

Brantle::TaskStatus AdvertSign::CreateAd()
{
    // The box stays disabled while the place is taken; should a placard come
    // anyway, it is not made rather than hung over the other.
    if (m_nextSlot < 0 || m_nextSlot >= PlaceCount || m_slots[static_cast<std::size_t>(m_nextSlot)])
    {
        BRANTLE_LOG("AdvertSign: no free place for a new placard on \"%s\"\n", m_kind.typeName);
        return Brantle::TaskFinished;
    }
    AdvertPlacard* ad = MakePlacard();
    m_slots[static_cast<std::size_t>(m_nextSlot)] = ad;
    const Vector2<float>& location = GetLocation();
    // Puts the placard at PlaceOffset from the sign's location.
    ad->SetLocation(Vector2<float>(location.x + PlaceOffset.x, location.y + PlaceOffset.y));
    AttachChild(ad);
    AddToCurrentScreen(ad);

    if (QuillbeckLevel* level = QuillbeckLevel::FindCurrent())
        level->AddAds(m_kind.weight);
    ++m_adCount;

    // With PlaceCount 1, the first placard makes m_adCount 1, so the else branch runs: m_nextSlot
    // becomes -1 and the box is disabled.
    if (m_adCount < PlaceCount)
    {
        if (m_box)
            m_box->CheckApproval();
        // Index of the first empty place. It is never the end because m_adCount is below
        // PlaceCount here.
        m_nextSlot = static_cast<int>(std::find(m_slots.begin(), m_slots.end(), nullptr) - m_slots.begin());
    }
    else
    {
        m_nextSlot = -1;
        if (m_box)
            m_box->EnterDisabled();
    }

    // Fires at the placard's centre with an empty target rect.
    if (m_kind.tutorial)
        TutorialEventManager::Instance()->FireEvent(TutorialEventType::AdPurchased, Centre(ad->GetBounds()),
                                                    Brantle::Rect<float>(0.0f, 0.0f, 0.0f, 0.0f));
    return Brantle::TaskFinished;
}

// A null or unknown placard returns early, so a repeated call cannot lower the level's count or
// m_adCount twice.
void AdvertSign::RemoveAd(AdvertPlacard* ad)
{
    const auto found = std::find(m_slots.begin(), m_slots.end(), ad);
    if (!ad || found == m_slots.end())
        return;
    const int place = static_cast<int>(found - m_slots.begin());
    if (QuillbeckLevel* level = QuillbeckLevel::FindCurrent())
        level->RemoveAds(m_kind.weight);
    --m_adCount;
    ad->Remove();
    *found = nullptr;
    // The freed place becomes next if it comes earlier or if every place was full (-1).
    if (place < m_nextSlot || m_nextSlot == -1)
        m_nextSlot = place;
    // With a place free, the box may go back on sale.
    if (m_box)
        m_box->CheckApproval();
}

void AdvertSign::StartNewPowerupBlink()
{
    if (m_box)
        m_box->StartNewPowerupBlink();
}
} // namespace Quillbeck
