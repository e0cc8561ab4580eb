// The belt-stopper goodie box that an upgradable belt carries by its start.
// Only a press on its price strip buys it. When the purchase takes effect the
// box's sprite and price row go and its three buttons (lying under it) are
// armed: each stops the belt once. Once the third stop has ended the box is
// for sale again, at its next price. It is its own receiver.
//
// The picture is drawn for the belt's orientation, so the price strip and the
// buttons line up with the belt (offsets from the box's top-left corner):
//
//   orientation         price area         row centre  shine    buttons
//   horizontal          (0, 0, 97, 31)     (48, 15)    (3, 3)   (7, 44) (7, 70) (7, 96)
//   horizontal reversed (0, 0, 97, 31)     (48, 15)    (3, 3)   (67, 44) (67, 70) (67, 96)
//   vertical            (0, 0, 97, 31)     (48, 15)    (3, 3)   (11, 43) (37, 43) (63, 43)
//   vertical reversed   (0, 41, 97, 31)    (48, 56)    (3, 44)  (11, 6) (37, 6) (63, 6)
//
// While in use the box takes no press, so a press reaches the button under
// it; otherwise it takes presses even during the hidden half of a blink. A
// blink hides and shows the buttons too.
//
// UI thread; lives in the play screen's object database, which owns the box,
// its sprite, thumbs and buttons.
#pragma once

#include "Floor/PowerupReceiver.h"
#include "Floor/UpgradeBox.h"

#include <array>
#include <vector>

namespace Quillbeck
{
class BeltStopperButton;
class Conveyer;

class BeltStopperUpgradeBox : public UpgradeBox, public PowerupReceiver
{
public:
    static constexpr float Depth = 8.0f;
    static constexpr float ShineDepth = 8.01f;
    static constexpr float ThumbDepth = 8.05f;
    static constexpr int StopsPerPurchase = 3;

    // Built at (0, 0) by its belt, which moves it beside the start cover.
    BeltStopperUpgradeBox(Conveyer* conveyer, const std::vector<int>& costs, bool vertical, bool reversed);

    Brantle::InternedName GetTypeName() const override;

    void Hide() override;
    void Show() override;
    void SetLevel(int level) override;
    void EnterWaitingOnApproval() override;
    void EnterReadyForUse() override;
    void EnterUpgrading() override;
    void UpgradeCompleted(UpgradeBox* box, PowerupType::Value id) override;

    // Takes presses while not in use.
    bool IsActive() const override;

    // A button's stop has ended; after the last the box sells again.
    void OnStopperUsed();

    // The orientation's sprite type and offsets.
    static const char* SpriteTypeFor(bool vertical, bool reversed);
    static Brantle::Rect<float> PriceAreaFor(bool vertical, bool reversed);
    static Brantle::Vector2<float> PriceRowCentreFor(bool vertical, bool reversed);
    static Brantle::Vector2<float> ShinePositionFor(bool vertical, bool reversed);
    static std::array<Brantle::Vector2<float>, StopsPerPurchase> ButtonPositionsFor(bool vertical,
                                                                                    bool reversed);

    Conveyer* GetConveyer() const { return m_conveyer; }
    AnimatedSpriteObject* GetSprite() const { return m_sprite; }
    const std::vector<BeltStopperButton*>& GetButtons() const { return m_buttons; }
    bool IsInUse() const { return m_inUse; }
    int GetUsesLeft() const { return m_usesLeft; }
    bool IsHidden() const { return m_hidden; }
    bool AreThumbsShown() const { return m_thumbsVisible && !m_hidden; }

private:
    void ApplyVisibility();
    void ShowState(const char* animation, bool thumbsVisible, bool lit);

    Conveyer* m_conveyer;
    AnimatedSpriteObject* m_sprite = nullptr;
    std::vector<BeltStopperButton*> m_buttons;
    bool m_vertical;
    bool m_reversed;
    bool m_inUse = false;
    int m_usesLeft = 0;
    bool m_hidden = false;
    bool m_thumbsVisible = false;
    bool m_spriteVisible = true;
};
} // namespace Quillbeck
