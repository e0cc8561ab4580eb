// StandardUpgradeBox: the goodie box most goodies stand in on the floor: a
// dome on a base with the goodie's label, the price row above the dome, the
// shine under the dome's glass and a short effect when a purchase completes.
// The looks follow the states of UpgradeBox; a blink hides and shows only the
// box's own sprites and thumbs (never a product lying on it).
//
// Geometry (offsets from the top-left corner): dome (0, 0), base (0, 69),
// label (14, 48), shine (3, 3), price row centred on (48, 15), completion
// effect (4, -3). Width = the dome's width, height = the base's bottom edge
// minus the dome's top, both taken at construction.
//
// UI thread; lives in the play screen.
#pragma once

#include "Floor/UpgradeBox.h"

namespace Quillbeck
{
class StandardUpgradeBox : public UpgradeBox
{
public:
    static constexpr float BoxDepth = 1.0f;
    static constexpr float LabelHideDelay = 0.5f;

    // The receiver may be null (see UpgradeBox: a box that is its own
    // receiver sets it in its constructor body).
    StandardUpgradeBox(PowerupType::Value id, PowerupReceiver* receiver, const std::vector<int>& costs);

    void Hide() override;
    void Show() override;
    // Shows the price of the level in the row.
    void SetLevel(int level) override;
    void EnterDisabled() override;
    void EnterWaitingOnApproval() override;
    void EnterReadyForUse() override;
    void EnterUpgrading() override;
    void OnUpgradeFinished() override;

    // Where a tutorial pointer at the box points: 40 pixels above its centre.
    Brantle::Vector2<float> GetTutorialPoint() const;
    // The bounds, for the tutorial's click-through area.
    Brantle::Rect<float> GetTutorialTarget() const { return GetBounds(); }

    // A produced piece appears this long after the purchase completes and
    // fades in over the second time.
    static float GetPieceAppearDelay() { return 0.5f; }
    static float GetPieceFadeInTime() { return 0.25f; }

    AnimatedSpriteObject* GetBase() const { return m_base; }
    AnimatedSpriteObject* GetDome() const { return m_dome; }
    AnimatedSpriteObject* GetLabel() const { return m_label; }
    bool IsHidden() const { return m_hidden; }

protected:
    // Shows the sprites as the flags say, or hides them all during a blink.
    void ApplyVisibility();
    // Waiting, ready and upgrading share their looks but for the dome.
    void ShowForSale(const char* domeAnimation, bool lit);
    // Hides the piece, then shows it and fades it in after the appear delay.
    static void FadeInPiece(MyMovingObject* piece);

private:
    AnimatedSpriteObject* m_base = nullptr;
    AnimatedSpriteObject* m_dome = nullptr;
    AnimatedSpriteObject* m_label = nullptr;
    bool m_hidden = false;
    bool m_baseVisible = true;
    bool m_domeVisible = true;
    bool m_labelVisible = true;
    bool m_thumbsVisible = true;
};
} // namespace Quillbeck
