// AdvertSign: the shared part of the two ad signs on the store wall (AdBar
// and BannerAdBar). A sign owns the goodie box that sells its ads and is that
// box's receiver: when a purchase completes, an icon with a starburst flies
// from the box to the sign, and 0.7 s later a placard hangs there and the
// level counts the sign's weight in ads. The placard fades out after its
// delay and is taken down; only then is the box for sale again.
//
// Rules callers rely on:
// - One place for a placard, at (2, 13) from the sign's top-left corner; the
//   box is disabled from the completion of a purchase until its placard is
//   taken down, so a new placard always finds the place free (a placard with
//   no free place is not made).
// - The level's ad count rises in the frame the placard is hung and drops by
//   the same weight in the frame it is taken down.
// - Removing the sign from play removes its box as well.
//
// UI thread; lives in the play screen's object database, which owns the sign,
// its box, its placard and the flying icon.
#pragma once

#include "Base/Vector2.h"
#include "Floor/PowerupReceiver.h"
#include "Foundation/MyMovingObject.h"
#include "Framework/TaskStatus.h"

#include <vector>

namespace Brantle::Graphics
{
class Image;
}

namespace Quillbeck
{
class AdvertPlacard;
class UpgradeBox;

// The names and weight that tell the two signs apart.
struct AdvertKind
{
    const char* signImage;     // the sign's picture, also its bounds
    const char* typeName;      // listed under this type name
    const char* iconName;      // the flying icon's object name
    const char* iconType;      // its sprite type
    const char* starburstName; // the starburst behind the icon
    const char* starburstType;
    int weight;    // ads the level counts while a placard hangs
    bool tutorial; // fires "AdPurchased" when a placard is hung
};

class AdvertSign : public MyMovingObject, public PowerupReceiver
{
public:
    static constexpr float Depth = 0.19f;
    static constexpr float FlightSeconds = 0.7f;
    static constexpr float FlightSmoothness = 2.0f;
    static constexpr float IconDepthAbove = 20.2f;
    static constexpr float StarburstDepthAbove = 20.1f;
    static constexpr int PlaceCount = 1;
    static const Brantle::Vector2<float> PlaceOffset;

    Brantle::InternedName GetTypeName() const override;
    // Also removes the box from play.
    void DetachAll() override;
    void Draw() override;

    // Starts the icon's flight from the box and disables the box.
    void UpgradeCompleted(UpgradeBox* box, PowerupType::Value id) override;

    // The icon's flight from point from to the sign; the placard follows.
    void PlaceAd(const Brantle::Vector2<float>& from);
    // Hangs a placard in the next free place and counts it. Finished.
    Brantle::TaskStatus CreateAd();
    // Takes the placard down, stops counting it and puts the box on sale.
    void RemoveAd(AdvertPlacard* ad);
    // Forwards to the box.
    void StartNewPowerupBlink();

    UpgradeBox* GetBox() const { return m_box; }
    const std::vector<AdvertPlacard*>& GetSlots() const { return m_slots; }
    int GetNextSlot() const { return m_nextSlot; }
    int GetAdCount() const { return m_adCount; }
    const AdvertKind& GetKind() const { return m_kind; }

protected:
    explicit AdvertSign(const AdvertKind& kind);
    // Takes the box the subclass made for this sign: placed at boxLocation
    // and added to the current screen.
    void SetBox(UpgradeBox* box, const Brantle::Vector2<float>& boxLocation);
    // A new placard of the subclass's kind for this sign.
    virtual AdvertPlacard* MakePlacard() = 0;

private:
    AdvertKind m_kind;
    UpgradeBox* m_box = nullptr;
    std::vector<AdvertPlacard*> m_slots;
    int m_nextSlot = 0;
    int m_adCount = 0;
    Brantle::Graphics::Image* m_image = nullptr;
};
} // namespace Quillbeck
