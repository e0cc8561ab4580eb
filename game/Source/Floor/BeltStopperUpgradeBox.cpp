/*
 * Runs the belt-stopper goodie box, which sells three stops for one belt. Its look depends on
 * orientation: the static helpers give the sprite type, price strip, thumb row centre, shine spot
 * and button offsets. The constructor builds the sprite and three buttons and then redraws the
 * current state. UpgradeCompleted disables the box, hides its sprite and thumbs, and arms the
 * buttons. Each button's OnStopperUsed counts down m_usesLeft, and at zero the box re-checks
 * approval and idles the buttons. ApplyVisibility combines the m_hidden blink flag with the sprite
 * and thumb flags every time either changes.
 */
#include "Floor/BeltStopperUpgradeBox.h"

#include "Floor/BeltStopperButton.h"
#include "Floor/CurrentScreen.h"
#include "Foundation/AnimatedSpriteObject.h"
#include "Framework/ObjectDatabase.h"
#include "Level/TutorialEventManager.h"

namespace Quillbeck
{
using Brantle::Rect;
using Brantle::Vector2;

namespace
{
} // namespace

// Picks one of four sprite types from the two flags.
const char* BeltStopperUpgradeBox::SpriteTypeFor(bool vertical, bool reversed)
{
    if (vertical)
        return reversed ? "BeltStopperVertRevUpgradeBoxSpriteType" : "BeltStopperVertUpgradeBoxSpriteType";
    return reversed ? "BeltStopperReverseUpgradeBoxSpriteType" : "BeltStopperUpgradeBoxSpriteType";
}

// Only a vertical reversed box has its price strip at the bottom (the belt's end side).
Rect<float> BeltStopperUpgradeBox::PriceAreaFor(bool vertical, bool reversed)
{
    return vertical && reversed ? Rect<float>(0.0f, 41.0f, 97.0f, 31.0f)
                                : Rect<float>(0.0f, 0.0f, 97.0f, 31.0f);
}

// The row centre sits at the middle of the price area. For vertical reversed, 41 + 31/2 gives y
// 56; otherwise 0 + 31/2 gives y 15, and 97/2 gives x 48.
Vector2<float> BeltStopperUpgradeBox::PriceRowCentreFor(bool vertical, bool reversed)
{
    return vertical && reversed ? Vector2<float>(48.0f, 56.0f) : Vector2<float>(48.0f, 15.0f);
}

Vector2<float> BeltStopperUpgradeBox::ShinePositionFor(bool vertical, bool reversed)
{
    return vertical && reversed ? Vector2<float>(3.0f, 44.0f) : Vector2<float>(3.0f, 3.0f);
}

// Vertical belts get a row at one y with x spaced 26 apart. Horizontal belts get a column at one x
// with y spaced 26 apart.
std::array<Vector2<float>, BeltStopperUpgradeBox::StopsPerPurchase>
BeltStopperUpgradeBox::ButtonPositionsFor(bool vertical, bool reversed)
{
    if (vertical)
    {
        const float y = reversed ? 6.0f : 43.0f;
        return {Vector2<float>(11.0f, y), Vector2<float>(37.0f, y), Vector2<float>(63.0f, y)};
    }
    const float x = reversed ? 67.0f : 7.0f;
    return {Vector2<float>(x, 44.0f), Vector2<float>(x, 70.0f), Vector2<float>(x, 96.0f)};
}

// The base gets a null receiver; the box then sets itself as receiver in the body.
BeltStopperUpgradeBox::BeltStopperUpgradeBox(Conveyer* conveyer, const std::vector<int>& costs, bool vertical,
                                             bool reversed)
    : UpgradeBox(PowerupType::BeltStopper, nullptr, costs, ShinePositionFor(vertical, reversed), ShineDepth),
      m_conveyer(conveyer), m_vertical(vertical), m_reversed(reversed)
{
    SetReceiver(this);
    SetDepth(Depth);
    // The sprite defines the box's width and height, so it must exist before SetWidth and
    // SetHeight.
    m_sprite = new AnimatedSpriteObject(Depth, SpriteTypeFor(vertical, reversed));
    m_sprite->SetLocation(GetLocation());
    AttachChild(m_sprite);
    AddToCurrentScreen(m_sprite);
    SetWidth(m_sprite->GetWidth());
    SetHeight(m_sprite->GetHeight());
    // Runs the current level through this class's SetLevel, now that the orientation flags are set
    // and the sprite exists, so the price thumbs are laid out and visibility is applied.
    SetLevel(GetLevel());
    const Vector2<float>& location = GetLocation();
    for (const Vector2<float>& offset : ButtonPositionsFor(vertical, reversed))
    {
        // Each button shares the box's conveyer and reports back to the box through OnStopperUsed.
        auto* button = new BeltStopperButton(this, conveyer);
        button->SetLocation(Vector2<float>(location.x + offset.x, location.y + offset.y));
        AttachChild(button);
        AddToCurrentScreen(button);
        m_buttons.push_back(button);
    }
    // Only the price strip is hit-tested, so presses on the rest of the box do not buy it.
    SetHitRect(PriceAreaFor(vertical, reversed));
    // The base decided the state before this box's looks existed (no
    // tutorial here: the box still stands at (0, 0)).
    if (GetState() == UpgradeBoxState::readyForUse)
        ShowState("readyForUse", true, true);
    else
        ShowState("waitingOnApproval", true, false);
}

Brantle::InternedName BeltStopperUpgradeBox::GetTypeName() const
{
    static const Brantle::InternedName name("BeltStopperUpgradeBox");
    return name;
}

// While the stops are in use, the box refuses presses, so they fall through to the buttons
// underneath.
bool BeltStopperUpgradeBox::IsActive() const
{
    return !m_inUse;
}

// m_hidden overrides everything. The buttons follow only m_hidden, because their own look carries
// their state.
void BeltStopperUpgradeBox::ApplyVisibility()
{
    if (m_sprite)
        m_sprite->SetVisible(!m_hidden && m_spriteVisible);
    SetThumbsVisible(!m_hidden && m_thumbsVisible);
    for (BeltStopperButton* button : m_buttons)
        button->SetVisible(!m_hidden);
}

void BeltStopperUpgradeBox::Hide()
{
    m_hidden = true;
    ApplyVisibility();
}

void BeltStopperUpgradeBox::Show()
{
    m_hidden = false;
    ApplyVisibility();
}

// Thumbs are lit only when the box is readyForUse. They are shown when the box is visible and is
// either readyForUse or waitingOnApproval.
void BeltStopperUpgradeBox::SetLevel(int level)
{
    UpgradeBox::SetLevel(level);
    const UpgradeBoxState::Value state = GetState();
    SetThumbCount(GetCostAt(level), false, PriceRowCentreFor(m_vertical, m_reversed), ThumbDepth,
                  state == UpgradeBoxState::readyForUse);
    m_thumbsVisible =
        IsVisible() && (state == UpgradeBoxState::readyForUse || state == UpgradeBoxState::waitingOnApproval);
    ApplyVisibility();
}

// Any state shown here makes the sprite visible again after UpgradeCompleted hid it.
void BeltStopperUpgradeBox::ShowState(const char* animation, bool thumbsVisible, bool lit)
{
    PlayAnimation(m_sprite, animation);
    SetThumbsLit(lit);
    m_spriteVisible = true;
    m_thumbsVisible = thumbsVisible;
    ApplyVisibility();
}

void BeltStopperUpgradeBox::EnterWaitingOnApproval()
{
    UpgradeBox::EnterWaitingOnApproval();
    ShowState("waitingOnApproval", true, false);
}

// The tutorial point and target are the orientation's offsets moved to the box's location. For a
// vertical reversed box at (200, 300), the point is (248, 356) and the target is (200, 341, 97,
// 31).
void BeltStopperUpgradeBox::EnterReadyForUse()
{
    UpgradeBox::EnterReadyForUse();
    ShowState("readyForUse", true, true);
    const Vector2<float>& location = GetLocation();
    const Vector2<float> centre = PriceRowCentreFor(m_vertical, m_reversed);
    Rect<float> target = PriceAreaFor(m_vertical, m_reversed);
    target.x += location.x;
    target.y += location.y;
    TutorialEventManager::Instance()->FireEvent(TutorialEventType::BeltStopperReadyForPurchase,
                                                Vector2<float>(location.x + centre.x, location.y + centre.y),
                                                target);
}

// Thumbs are hidden while the purchase runs.
void BeltStopperUpgradeBox::EnterUpgrading()
{
    UpgradeBox::EnterUpgrading();
    ShowState("readyForUse", false, false);
}

// m_inUse makes IsActive false until OnStopperUsed has counted all StopsPerPurchase uses.
void BeltStopperUpgradeBox::UpgradeCompleted(UpgradeBox* /*box*/, PowerupType::Value /*id*/)
{
    EnterDisabled();
    m_inUse = true;
    m_usesLeft = StopsPerPurchase;
    m_spriteVisible = false;
    m_thumbsVisible = false;
    ApplyVisibility();
    for (BeltStopperButton* button : m_buttons)
        button->EnterReady();
}

// Calls outside use are ignored. Starting from 3, the third call brings m_usesLeft to 0, ends use,
// puts the box up for approval and returns the buttons to idle.
void BeltStopperUpgradeBox::OnStopperUsed()
{
    if (!m_inUse)
        return;
    --m_usesLeft;
    if (m_usesLeft > 0)
        return;
    m_inUse = false;
    CheckApproval();
    for (BeltStopperButton* button : m_buttons)
        button->EnterIdle();
}
} // namespace Quillbeck
