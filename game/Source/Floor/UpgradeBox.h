// UpgradeBox: the base of every goodie box the player buys with approval
// thumbs. It owns the price list and the purchase level, the five states that
// follow the approval meter, the buying press, the thumbs that fly from the
// meter to the box, the random upgrade delay, the price row of thumbs, the
// shine of an affordable box and the blink of a new one. The kinds add their
// looks through the Enter... hooks and their effect through the receiver.
//
// Rules subclasses and callers rely on:
// - The state is written only by the five base Enter... entries; an override
//   calls the base entry first, then changes its looks.
// - Update enters readyForUse / waitingOnApproval only on a change;
//   CheckApproval enters one of them always (kinds that re-decide every frame
//   call it and write their entries so that repeating them is harmless).
// - A box that is its own receiver passes null to the constructor and calls
//   SetReceiver(this) in its constructor body (its receiver base is not built
//   while this constructor runs).
// - Prices: the purchase at level i costs costs[min(i, count - 1)]; the last
//   price repeats. An empty list is logged once and gives a box that is never
//   for sale and shows no thumbs. No index outside the list is ever read.
// - Built at (0, 0): children placed at construction are offsets from the
//   box's top-left corner; the builder moves the box and they follow.
// - Found pieces of the play screen: "ApprovalMeter" (none: never
//   affordable) and "QuillbeckLevel" (none: no delay, no level hook).
//
// UI thread; lives in the play screen's object database, which owns it and
// every child sprite.
#pragma once

#include "Base/Rect.h"
#include "Base/Vector2.h"
#include "Foundation/ClickableObject.h"
#include "Foundation/GameDefinitions.h"
#include "Foundation/MyMovingObject.h"
#include "Framework/TaskStatus.h"

#include <string>
#include <vector>

namespace Brantle
{
class Task;
}

namespace Quillbeck
{
class AnimatedSpriteObject;
class PowerupReceiver;
class Thumb;

namespace UpgradeBoxState
{
enum Value : int
{
    disabled,          // not for sale now
    waitingOnApproval, // for sale, the meter holds fewer thumbs than the price
    upgradeComing,     // bought; waits until its kind lets the upgrade start
    readyForUse,       // for sale and affordable: a press buys it
    upgrading          // bought; the upgrade delay runs
};
}

class UpgradeBox : public MyMovingObject, public ClickableObject<UpgradeBox>
{
public:
    static constexpr float ThumbGap = 2.0f;
    static constexpr float ThumbDelay = 0.15f;
    static constexpr float ThumbFlightTime = 0.6f;
    static constexpr float ShineDelayMin = 1.0f;
    static constexpr float ShineDelayMax = 7.0f;
    static constexpr float BlinkStep = 0.25f;
    static constexpr int BlinkCount = 3;
    static constexpr float BounceHeight = 15.0f;
    static constexpr float BounceTime = 0.5f;

    UpgradeBox(PowerupType::Value id, PowerupReceiver* receiver, const std::vector<int>& costs,
               const Brantle::Vector2<float>& shinePosition, float shineDepth);

    Brantle::InternedName GetTypeName() const override;
    void Update(float dt) override;

    // Hooks of the kinds (see the rules above).
    virtual void SetLevel(int level);
    virtual bool CanStartUpgrade() { return true; }
    // Plays "SFX_UpgradeComplete".
    virtual void OnUpgradeComplete();
    virtual void EnterDisabled();
    virtual void EnterWaitingOnApproval();
    virtual void EnterReadyForUse();
    virtual void EnterUpgradeComing();
    virtual void EnterUpgrading();
    // The kind's completion animation.
    virtual void OnUpgradeFinished() {}

    // 0 for an empty list, else the price of the next purchase.
    int GetCurrentCost() const;
    // The price at a level, clamped into the list; 0 for an empty list.
    int GetCostAt(int level) const;
    // For sale (a price exists) and the meter holds at least the price.
    bool IsAffordable() const;
    // readyForUse when affordable, else waitingOnApproval, whatever the state.
    void CheckApproval();

    // The buying press: only in readyForUse, inside the hit rectangle when one
    // is set.
    bool OnPress(const Brantle::Vector2<float>& point) override;
    // Spends the price, flies the thumbs, plays "SFX_UpgradeStart", then
    // starts the upgrade or waits for the kind to allow it.
    void Purchase();
    // upgrading, tells the receiver, schedules FinishUpgrade after the
    // level's random delay and shows the next price.
    void StartUpgrade();
    // The delay's end: back on sale, the receiver's effect, the sound, the
    // kind's animation, the level's hook. Finished.
    Brantle::TaskStatus FinishUpgrade();

    // The price row: count thumbs of the given depth and lit state, centred
    // on centre (relative to the box), in a row or a column, 2 pixels apart.
    // A row of count thumbs is kept as it is.
    void SetThumbCount(int count, bool vertical, const Brantle::Vector2<float>& centre, float depth,
                       bool lit);
    void ClearThumbs();
    void SetThumbsLit(bool lit);
    void SetThumbsVisible(bool visible);

    // Hides and shows the box three times in 1.5 s; a new blink restarts it.
    void StartNewPowerupBlink();
    // A forever-repeating bob of 15 pixels above base, once a second.
    static Brantle::Task* MakeBounceTask(const Brantle::Vector2<float>& base);
    // Runs the shine exactly while readyForUse.
    void RefreshShine();

    PowerupType::Value GetId() const { return m_id; }
    UpgradeBoxState::Value GetState() const { return m_state; }
    int GetLevel() const { return m_level; }
    const std::vector<int>& GetCosts() const { return m_costs; }
    PowerupReceiver* GetReceiver() const { return m_receiver; }
    const std::vector<Thumb*>& GetThumbs() const { return m_thumbs; }
    AnimatedSpriteObject* GetShine() const { return m_shine; }
    // How often the shine's task was started (once per stay in readyForUse).
    int GetShineStartCount() const { return m_shineStarts; }
    const Brantle::Vector2<float>& GetThumbRowCentre() const { return m_thumbRowCentre; }
    const Brantle::Rect<float>& GetHitRect() const { return m_hitRect; }
    void SetHitRect(const Brantle::Rect<float>& rect) { m_hitRect = rect; }

    // Sets an animation when the sprite has it (missing art shows nothing
    // rather than ending the game). mode: 0 set, 1 interrupt, 2 queue; a
    // queued look behind one that never ends is set at once.
    static bool PlayAnimation(AnimatedSpriteObject* sprite, const std::string& name, int mode = 0,
                              bool restart = false);
    // A task that plays the animation (waiting for its end when asked), or a
    // task that finishes at once when the sprite lacks it.
    static Brantle::Task* AnimationOrNothing(AnimatedSpriteObject* sprite, const std::string& name,
                                             bool wait);

protected:
    void SetReceiver(PowerupReceiver* receiver) { m_receiver = receiver; }

private:
    PowerupType::Value m_id;
    PowerupReceiver* m_receiver;
    std::vector<int> m_costs;
    int m_level = 0;
    UpgradeBoxState::Value m_state = UpgradeBoxState::disabled;
    std::vector<Thumb*> m_thumbs;
    AnimatedSpriteObject* m_shine = nullptr;
    Brantle::Rect<float> m_hitRect;
    Brantle::Vector2<float> m_thumbRowCentre;
    int m_shineStarts = 0;
};
} // namespace Quillbeck
