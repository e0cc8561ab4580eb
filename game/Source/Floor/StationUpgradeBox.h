// StationUpgradeBox: what the two station boxes share: a single sign sprite
// (not the dome of the standard box) with a price row, hanging under the
// station it grows. The station is its receiver and sets its level right
// after building it, which builds the price row; a box never given a level
// shows no thumbs.
//
// Sprite animations: "waitingOnApproval", "readyForUse", "upgradeComing",
// "upgrading". The price row shows while the box is for sale and is lit
// while it is affordable; a blink hides the sprite and the row.
//
// UI thread; lives in the play screen's object database.
#pragma once

#include "Floor/UpgradeBox.h"

#include <string>
#include <vector>

namespace Quillbeck
{
class StationUpgradeBox : public UpgradeBox
{
public:
    static constexpr float Depth = 1.0f;
    static constexpr float ShineDepth = 1.01f;

    void Hide() override;
    void Show() override;
    void SetLevel(int level) override;
    // Plays "SFX_CartUpgradeComplete".
    void OnUpgradeComplete() override;
    void EnterWaitingOnApproval() override;
    void EnterReadyForUse() override;
    void EnterUpgradeComing() override;
    void EnterUpgrading() override;

    AnimatedSpriteObject* GetSprite() const { return m_sprite; }
    bool AreThumbsShown() const { return m_thumbsVisible && !m_hidden; }

    static Brantle::Vector2<float> ShinePosition() { return {30.0f, 13.0f}; }
    static Brantle::Vector2<float> ThumbRowCentre() { return {75.0f, 24.0f}; }

protected:
    // thumbDepthOffset: the price row's depth above the box.
    StationUpgradeBox(PowerupType::Value id, PowerupReceiver* receiver, const std::vector<int>& costs,
                      const std::string& spriteType, float thumbDepthOffset);

private:
    void ApplyVisibility();
    void ShowState(const char* animation, bool thumbsVisible, bool lit);

    AnimatedSpriteObject* m_sprite = nullptr;
    bool m_hidden = false;
    bool m_thumbsVisible = false;
    float m_thumbDepthOffset;
};
} // namespace Quillbeck
