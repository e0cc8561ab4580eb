// The back room between two endless shifts, where the upgrade cash buys
// goodies. Row i shows slot i of the run record: on the left the goodie the
// slot owns, on the right the next one it offers with its price and a buy
// button (enabled when affordable, else covered). Pointing at a goodie's
// info area shows its description in a bubble. "NextShift" pops this screen
// and the finished play screen and pushes the next shift, once.
//
// Senders named "BuyButton <i>" or "Upgrade <i>" buy slot i's next goodie,
// "Delete <i>" clears what slot i owns (no refund). Every such name is
// checked again: i must be plain digits naming an existing slot, and a
// purchase must still be affordable, else nothing happens, so the upgrade
// cash never goes below 0 here. Buttons act from the second update after the
// screen became the top, so a click cannot slip under a screen its
// activation queued (the tutorial pointer). Opaque.
#pragma once

#include "Base/InternedName.h"
#include "Base/Vector2.h"
#include "Framework/ApplicationMode.h"

#include <string>

namespace Brantle::Graphics
{
class Image;
}

namespace Quillbeck
{
class AnimatedSpriteObject;
class DollarText;

class EndlessLevelBreakMode : public Brantle::ApplicationMode
{
public:
    // Label kinds of GoodieLabelText.
    enum LabelKind
    {
        LabelPlain = 0,
        LabelUpgrade = 1,
        LabelNew = 2,
    };

    EndlessLevelBreakMode();

    void HandleMessage(const Brantle::Message& message) override;
    void Update(float dt) override;
    void Enter() override;
    void Activate() override;

    // Sets the cash counter and builds every row again.
    void RebuildGrid();
    void ShowGoodieInfo(int powerupType);
    void HideGoodieInfo();

    // "gametext.<G>", or with ".Upgrade" / ".New" when the table has that
    // entry (else the plain text).
    static std::wstring GoodieLabelText(int powerupType, int kind);
    // "Icon.<G>.<state>", else "Icon.<G>.Purchased" or "Icon.<G>.Available"
    // by look, else "Icon.<G>"; null when none is loaded.
    static Brantle::Graphics::Image* GoodieIconImage(int powerupType, int state, bool purchased);
    static Brantle::Vector2<float> GoodieIconScale(int powerupType);

    // Splits "Word 12" into its word and index; false unless the name is a
    // word, one blank and plain decimal digits.
    static bool ParseSenderName(Brantle::InternedName name, Brantle::InternedName& word, int& index);

private:
    // The run record has a slot of that index.
    bool IsSlot(int index) const;
    void Buy(int slot);

    DollarText* m_cashText = nullptr;
    AnimatedSpriteObject* m_piggySparkle = nullptr;
    bool m_breakStartPlayed = false;
    // "NextShift" has queued its changes.
    bool m_leaving = false;
    // Updates since it last became the top. A screen its activation queued
    // (the tutorial pointer) covers it from the second update on, so buttons
    // act only from then, never under that screen.
    int m_updatesOnTop = 0;
};
} // namespace Quillbeck
