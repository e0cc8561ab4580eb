/*
 * Gives the station boxes one sign sprite, sized to match the box, and a price row. The row shows
 * only when its state flag is set and no blink is on. Each Enter method runs UpgradeBox's version
 * first, then ShowState plays the sign's animation, sets the lighting and records the row flag.
 * The row's depth comes from the offset that the subclass passes in.
 */
#include "Floor/StationUpgradeBox.h"

#include "Audio/BASSSoundManager.h"
#include "Foundation/AnimatedSpriteObject.h"
#include "Framework/ObjectDatabase.h"

namespace Quillbeck
{
StationUpgradeBox::StationUpgradeBox(PowerupType::Value id, PowerupReceiver* receiver,
                                     const std::vector<int>& costs, const std::string& spriteType,
                                     float thumbDepthOffset)
    : UpgradeBox(id, receiver, costs, ShinePosition(), ShineDepth), m_thumbDepthOffset(thumbDepthOffset)
{
    SetDepth(Depth);
    m_sprite = new AnimatedSpriteObject(Depth, spriteType);
    m_sprite->SetLocation(GetLocation());
    AttachChild(m_sprite);
    if (Brantle::ObjectDatabase* screen = Brantle::ObjectDatabase::GetCurrent())
        screen->AddObject(m_sprite);
    // The box takes the sign's size; the station uses this width to centre the box.
    SetWidth(m_sprite->GetWidth());
    SetHeight(m_sprite->GetHeight());
}

void StationUpgradeBox::ApplyVisibility()
{
    m_sprite->SetVisible(!m_hidden);
    SetThumbsVisible(!m_hidden && m_thumbsVisible);
}

void StationUpgradeBox::Hide()
{
    m_hidden = true;
    ApplyVisibility();
}

void StationUpgradeBox::Show()
{
    m_hidden = false;
    ApplyVisibility();
}

void StationUpgradeBox::SetLevel(int level)
{
    UpgradeBox::SetLevel(level);
    const UpgradeBoxState::Value state = GetState();
    // For the storage box the row sits at 1.0 + 0.05 = 1.05.
    SetThumbCount(GetCostAt(level), false, ThumbRowCentre(), Depth + m_thumbDepthOffset,
                  state == UpgradeBoxState::readyForUse);
    // Only readyForUse and waitingOnApproval keep the row; any other level state hides it.
    m_thumbsVisible = state == UpgradeBoxState::readyForUse || state == UpgradeBoxState::waitingOnApproval;
    ApplyVisibility();
}

void StationUpgradeBox::OnUpgradeComplete()
{
    Brantle::BASSSoundManager::PlaySound("SFX_CartUpgradeComplete", 1, 1.0f);
}

void StationUpgradeBox::ShowState(const char* animation, bool thumbsVisible, bool lit)
{
    // Lighting and the row flag are set together, and ApplyVisibility still respects a blink that
    // is running.
    PlayAnimation(m_sprite, animation);
    SetThumbsLit(lit);
    m_thumbsVisible = thumbsVisible;
    ApplyVisibility();
}

void StationUpgradeBox::EnterWaitingOnApproval()
{
    UpgradeBox::EnterWaitingOnApproval();
    ShowState("waitingOnApproval", true, false);
}

void StationUpgradeBox::EnterReadyForUse()
{
    UpgradeBox::EnterReadyForUse();
    ShowState("readyForUse", true, true);
}

void StationUpgradeBox::EnterUpgradeComing()
{
    UpgradeBox::EnterUpgradeComing();
    ShowState("upgradeComing", false, false);
}

void StationUpgradeBox::EnterUpgrading()
{
    UpgradeBox::EnterUpgrading();
    ShowState("upgrading", false, false);
}
} // namespace Quillbeck
