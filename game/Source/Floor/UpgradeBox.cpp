/*
 * Runs a goodie box's purchase cycle. The constructor makes the hidden shine and picks the first
 * state. Update then polls the meter each frame to move between waitingOnApproval and readyForUse,
 * and starts an upgrade once the kind allows it. A press goes through OnPress and Purchase to
 * StartUpgrade, now or later from upgradeComing. StartUpgrade schedules FinishUpgrade, which puts
 * the box back on sale at its next price. Each Enter... entry ends in RefreshShine, which keeps
 * the shine in step with the state, and both the price row and the flying thumbs are child sprites
 * added to the current screen.
 */
#include "Floor/UpgradeBox.h"

#include "Audio/BASSSoundManager.h"
#include "Base/Log.h"
#include "Floor/CurrentScreen.h"
#include "Floor/PowerupReceiver.h"
#include "Floor/Thumb.h"
#include "Foundation/AnimatedSpriteObject.h"
#include "Foundation/AnimationController.h"
#include "Foundation/AnimationTask.h"
#include "Foundation/FunctionTask.h"
#include "Foundation/RandomDelayTask.h"
#include "Foundation/SpriteAnimation.h"
#include "Foundation/SpriteType.h"
#include "Framework/LocationTask.h"
#include "Framework/ObjectDatabase.h"
#include "Framework/RepeatingTask.h"
#include "Framework/SelfDestructTask.h"
#include "Framework/SerialTask.h"
#include "Framework/TimedTask.h"
#include "Framework/VisibleTask.h"
#include "Level/ApprovalMeter.h"
#include "Level/QuillbeckLevel.h"

#include <algorithm>

namespace Quillbeck
{
using Brantle::Vector2;

namespace
{
// Looked up by name in the current database on every call; gives null when there is no database or
// the object found is not an ApprovalMeter.
ApprovalMeter* FindMeter()
{
    Brantle::ObjectDatabase* screen = Brantle::ObjectDatabase::GetCurrent();
    return screen ? dynamic_cast<ApprovalMeter*>(screen->FindObject(ApprovalMeter::MeterName())) : nullptr;
}

// Wraps a one-off action in a task that finishes in the same step, so actions can sit between
// timed waits in a SerialTask.
Brantle::Task* Call(std::function<void(UpgradeBox*)> body)
{
    return new FunctionTask<UpgradeBox>(
        [body](UpgradeBox* box, float)
        {
            body(box);
            return Brantle::TaskFinished;
        });
}
} // namespace

UpgradeBox::UpgradeBox(PowerupType::Value id, PowerupReceiver* receiver, const std::vector<int>& costs,
                       const Vector2<float>& shinePosition, float shineDepth)
    : MyMovingObject(0.0f), m_id(id), m_receiver(receiver), m_costs(costs)
{
    // With no prices, GetCostAt gives 0 and IsAffordable is false, so the constructor's
    // CheckApproval leaves the box in waitingOnApproval.
    if (m_costs.empty())
    {
        // Guards the PowerupTypeNames index against an id outside the enum.
        const char* name = id >= 0 && id < PowerupType::Count ? PowerupTypeNames[id] : "?";
        BRANTLE_LOG("UpgradeBox: no prices for the %s box; it is never for sale\n", name);
    }
    m_shine = new AnimatedSpriteObject(shineDepth, "UpgradeBoxShineSpriteType");
    m_shine->Hide();
    m_shine->SetLocation(shinePosition);
    // The shine's own repeating round shows and hides it, so the box's Hide and Show must not
    // toggle it.
    m_shine->SetFollowsParentVisibility(false);
    AttachChild(m_shine);
    AddToCurrentScreen(m_shine);
    m_level = 0;
    // Virtual calls made inside a constructor reach UpgradeBox's own entries, not a kind's
    // overrides, so a kind's looks for this first state are not applied here.
    CheckApproval();
}

Brantle::InternedName UpgradeBox::GetTypeName() const
{
    static const Brantle::InternedName name("UpgradeBox");
    return name;
}

// Clamped index: with costs {2, 3, 5}, level 7 reads index 2 (price 5) and level -1 reads index 0
// (price 2).
int UpgradeBox::GetCostAt(int level) const
{
    if (m_costs.empty())
        return 0;
    const int last = static_cast<int>(m_costs.size()) - 1;
    return m_costs[static_cast<std::size_t>(std::clamp(level, 0, last))];
}

int UpgradeBox::GetCurrentCost() const
{
    return GetCostAt(m_level);
}

bool UpgradeBox::IsAffordable() const
{
    if (m_costs.empty())
        return false;
    const ApprovalMeter* meter = FindMeter();
    // The meter's approval is a float, so it can hold part of a thumb; approval 2.5 against price
    // 3 is not affordable.
    return meter && meter->GetApproval() >= static_cast<float>(GetCurrentCost());
}

void UpgradeBox::CheckApproval()
{
    if (IsAffordable())
        EnterReadyForUse();
    else
        EnterWaitingOnApproval();
}

void UpgradeBox::Update(float dt)
{
    MyMovingObject::Update(dt);
    // A new state is entered only when affordability changes, so a kind's entry looks are not
    // redone every frame. The disabled and upgrading states are left alone here.
    if (m_state == UpgradeBoxState::waitingOnApproval || m_state == UpgradeBoxState::readyForUse)
    {
        const bool affordable = IsAffordable();
        if (affordable && m_state == UpgradeBoxState::waitingOnApproval)
            EnterReadyForUse();
        else if (!affordable && m_state == UpgradeBoxState::readyForUse)
            EnterWaitingOnApproval();
    }
    else if (m_state == UpgradeBoxState::upgradeComing && CanStartUpgrade())
        StartUpgrade();
}

void UpgradeBox::SetLevel(int level)
{
    m_level = level;
}

void UpgradeBox::OnUpgradeComplete()
{
    Brantle::BASSSoundManager::PlaySound("SFX_UpgradeComplete", 1, 1.0f);
}

void UpgradeBox::EnterDisabled()
{
    m_state = UpgradeBoxState::disabled;
    RefreshShine();
}

void UpgradeBox::EnterWaitingOnApproval()
{
    m_state = UpgradeBoxState::waitingOnApproval;
    RefreshShine();
}

void UpgradeBox::EnterReadyForUse()
{
    m_state = UpgradeBoxState::readyForUse;
    RefreshShine();
}

void UpgradeBox::EnterUpgradeComing()
{
    m_state = UpgradeBoxState::upgradeComing;
    RefreshShine();
}

void UpgradeBox::EnterUpgrading()
{
    m_state = UpgradeBoxState::upgrading;
    RefreshShine();
}

bool UpgradeBox::OnPress(const Vector2<float>& point)
{
    // Outside readyForUse the press is left unhandled, so a box that is upgrading cannot be bought
    // twice.
    if (m_state != UpgradeBoxState::readyForUse)
        return false;
    // An empty hit rectangle means any press reaching the box counts. Otherwise the point is made
    // relative to the box's location before testing.
    if (m_hitRect.width > 0.0f && m_hitRect.height > 0.0f)
    {
        const Vector2<float>& location = GetLocation();
        if (!m_hitRect.Contains(point.x - location.x, point.y - location.y))
            return false;
    }
    Purchase();
    return true;
}

void UpgradeBox::Purchase()
{
    // The price is read before StartUpgrade raises the level. Without a meter nothing is spent,
    // and the thumbs start from the box itself.
    const int cost = GetCurrentCost();
    ApprovalMeter* meter = FindMeter();
    if (meter)
        meter->SpendApproval(static_cast<float>(cost));
    const Vector2<float> from = meter ? meter->GetThumbPosition() : GetLocation();
    const Vector2<float>& location = GetLocation();
    // The price row centre is box-relative and stored by SetThumbCount; before any call it is the
    // default vector.
    const Vector2<float> to(location.x + m_thumbRowCentre.x, location.y + m_thumbRowCentre.y);
    // Each price unit flies as one lit thumb. For price 3, thumbs leave at 0, 0.15 and 0.30 s,
    // each flies 0.6 s, and the last lands at 0.9 s. Each stays hidden until its wait ends and
    // removes itself on arrival.
    for (int i = 0; i < cost; ++i)
    {
        auto* thumb = new Thumb(true);
        thumb->Hide();
        thumb->SetLocation(from);
        thumb->SetAlignment(AlignCentre, AlignCentre);
        AttachChild(thumb);
        AddToCurrentScreen(thumb);
        auto* flight = new Brantle::SerialTask(new Brantle::TimedTask(ThumbDelay * static_cast<float>(i)));
        flight->AddTask(new Brantle::VisibleTask(true));
        flight->AddTask(new Brantle::LocationTask(to, ThumbFlightTime, -2.0f));
        flight->AddTask(new Brantle::SelfDestructTask);
        thumb->AddTask(flight);
    }
    Brantle::BASSSoundManager::PlaySound("SFX_UpgradeStart", 1, 1.0f);
    // If the kind refuses now, upgradeComing keeps the purchase pending and Update starts it on
    // the first frame CanStartUpgrade agrees.
    if (CanStartUpgrade())
        StartUpgrade();
    else
        EnterUpgradeComing();
}

void UpgradeBox::StartUpgrade()
{
    EnterUpgrading();
    // The receiver is told before the level is raised, so GetLevel still gives the level that was
    // just bought.
    if (m_receiver)
        m_receiver->UpgradeStarted(this, m_id);
    const QuillbeckLevel* level = QuillbeckLevel::FindCurrent();
    const float delay = level ? level->GetPowerupUpgradeTime() : 0.0f;
    // Without a current level the delay is 0, and FinishUpgrade runs on the next task step.
    AddTask(Brantle::DelayTask(delay, new FunctionTask<UpgradeBox>(&UpgradeBox::FinishUpgrade)));
    if (!m_costs.empty())
        SetLevel(std::min(m_level + 1, static_cast<int>(m_costs.size()) - 1));
}

Brantle::TaskStatus UpgradeBox::FinishUpgrade()
{
    // The state leaves upgrading first, at the new price. The receiver's effect, the sound, the
    // kind's animation and the level hook follow in that order.
    CheckApproval();
    if (m_receiver)
        m_receiver->UpgradeCompleted(this, m_id);
    OnUpgradeComplete();
    OnUpgradeFinished();
    if (QuillbeckLevel* level = QuillbeckLevel::FindCurrent())
        level->OnUpgradeApplied(m_id);
    // Returning TaskFinished ends the delay's task, so FinishUpgrade runs once per upgrade.
    return Brantle::TaskFinished;
}

void UpgradeBox::SetThumbCount(int count, bool vertical, const Vector2<float>& centre, float depth, bool lit)
{
    // The centre is stored even when the count is unchanged, so flying thumbs aim at the newest
    // centre while the old row stays where it is.
    m_thumbRowCentre = centre;
    // A negative count becomes 0, which clears the row and leaves the box with no thumbs.
    count = std::max(count, 0);
    if (static_cast<int>(m_thumbs.size()) == count)
        return;
    ClearThumbs();
    for (int i = 0; i < count; ++i)
    {
        auto* thumb = new Thumb(lit);
        thumb->SetDepth(depth);
        AttachChild(thumb);
        AddToCurrentScreen(thumb);
        m_thumbs.push_back(thumb);
    }
    if (m_thumbs.empty())
        return;
    const Vector2<float>& location = GetLocation();
    const float n = static_cast<float>(count);
    if (!vertical)
    {
        // One width serves the whole row, taken from the first thumb. With 3 thumbs 10 wide and a
        // gap of 2, the row spans 34, so the left edges sit at -17, -5 and 7 from centre.x. Thumbs
        // without art measure 0 and are spaced only by the gaps.
        const float w = m_thumbs.front()->GetWidth();
        float x = centre.x - (n * w + (n - 1.0f) * ThumbGap) * 0.5f;
        for (Thumb* thumb : m_thumbs)
        {
            thumb->SetVerticalAlignment(AlignCentre);
            // Positions are screen locations: the box's location plus the row offset.
            thumb->SetLocation(Vector2<float>(location.x + x, location.y + centre.y));
            x += w + ThumbGap;
        }
    }
    else
    {
        const float h = m_thumbs.front()->GetHeight();
        float y = centre.y - (n * h + (n - 1.0f) * ThumbGap) * 0.5f;
        for (Thumb* thumb : m_thumbs)
        {
            thumb->SetHorizontalAlignment(AlignCentre);
            thumb->SetLocation(Vector2<float>(location.x + centre.x, location.y + y));
            y += h + ThumbGap;
        }
    }
}

void UpgradeBox::ClearThumbs()
{
    for (Thumb* thumb : m_thumbs)
    {
        // Each thumb is detached before it is removed, so the box keeps no pointer to a removed
        // sprite.
        DetachChild(thumb);
        thumb->Remove();
    }
    m_thumbs.clear();
}

void UpgradeBox::SetThumbsLit(bool lit)
{
    for (Thumb* thumb : m_thumbs)
        thumb->SetLit(lit);
}

void UpgradeBox::SetThumbsVisible(bool visible)
{
    for (Thumb* thumb : m_thumbs)
        thumb->SetVisible(visible);
}

void UpgradeBox::StartNewPowerupBlink()
{
    // Each round waits 0.25 s, hides the box, waits 0.25 s and shows it again. The blink therefore
    // ends with the box shown.
    auto* blink = new Brantle::SerialTask;
    for (int i = 0; i < BlinkCount; ++i)
    {
        blink->AddTask(new Brantle::TimedTask(BlinkStep));
        blink->AddTask(Call([](UpgradeBox* box) { box->Hide(); }));
        blink->AddTask(new Brantle::TimedTask(BlinkStep));
        blink->AddTask(Call([](UpgradeBox* box) { box->Show(); }));
    }
    static const Brantle::InternedName list("NewPowerupBlinkTask");
    SetNamedTask(list, blink);
}

Brantle::Task* UpgradeBox::MakeBounceTask(const Vector2<float>& base)
{
    // The top of the bob is base.y minus 15. Each leg takes 0.5 s, rising to the top and then
    // returning to base.
    const Vector2<float> top(base.x, base.y - BounceHeight);
    return new Brantle::RepeatingTask(new Brantle::LocationTask(top, BounceTime, 2.0f),
                                      new Brantle::LocationTask(base, BounceTime, -2.0f));
}

void UpgradeBox::RefreshShine()
{
    const bool wanted = m_state == UpgradeBoxState::readyForUse;
    // Whether the shine has tasks is the record of whether it runs. Calling again in the same
    // state adds no second round and does not count another start.
    if (wanted == m_shine->HasTasks())
        return;
    if (!wanted)
    {
        m_shine->Hide();
        m_shine->ClearTasks();
        return;
    }
    // One round waits 1 to 7 s at random, shows the shine, plays its "play" look to the end and
    // hides it. The RepeatingTask then starts the round again.
    auto* round = new Brantle::SerialTask(new RandomDelayTask(ShineDelayMin, ShineDelayMax));
    round->AddTask(new Brantle::VisibleTask(true));
    round->AddTask(AnimationOrNothing(m_shine, "play", true));
    round->AddTask(new Brantle::VisibleTask(false));
    m_shine->AddTask(new Brantle::RepeatingTask(round));
    ++m_shineStarts;
}

bool UpgradeBox::PlayAnimation(AnimatedSpriteObject* sprite, const std::string& name, int mode, bool restart)
{
    // The sprite's own animation calls throw engine_error for a missing sprite type or animation,
    // so both are checked first, and false means nothing changed.
    if (!sprite || !sprite->GetSpriteType() || !sprite->GetSpriteType()->FindAnimation(name))
        return false;
    if (mode == AnimationTask::ModeInterrupt)
        sprite->interruptAnimation(name);
    else if (mode == AnimationTask::ModeQueue)
    {
        // Behind a look that never ends (a still, or one looping for ever) a
        // queued one would never show: it takes over at once instead.
        const SpriteAnimation* front = sprite->GetController()->GetPlayingAnimation();
        // Negative loops mean the look never ends, and a frame rate that is not above 0 (NaN
        // included) means a still.
        if (front && (front->GetNumLoops() < 0 || !(front->GetFps() > 0.0f)))
            sprite->setAnimation(name);
        else
            sprite->queueAnimation(name);
    }
    else
        sprite->setAnimation(name, restart);
    return true;
}

Brantle::Task* UpgradeBox::AnimationOrNothing(AnimatedSpriteObject* sprite, const std::string& name,
                                              bool wait)
{
    // The AnimationTask plays on whichever object runs it; the sprite is used only for the check.
    if (sprite && sprite->GetSpriteType() && sprite->GetSpriteType()->FindAnimation(name))
        return new AnimationTask(name, AnimationTask::ModeSet, wait);
    // A zero-length wait finishes at once, so a serial chain with a missing animation still moves
    // on to its next step.
    return new Brantle::TimedTask(0.0f);
}
} // namespace Quillbeck
