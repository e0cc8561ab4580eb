// One of the three buttons of a bought belt stopper. A click on a ready
// button stops its belt for the game settings' conveyerUpgradePauseTime; a
// second click restarts the belt early; either way the button is then used
// up and tells its box. While one button holds the belt, the other ready
// buttons of that belt take no press.
//
// Only a ready button stops and only a button in use resumes: a release that
// arrives after the pause already ended (the mouse was held down that long)
// or after the box reset its buttons changes nothing. The pressed look
// previews what the click will do; leaving the button shows its state again.
//
// Looks ("BeltStopperButtonSpriteType"): "normal" idle or ready, "inUse"
// holding the belt, "inactive" used. It keeps its own visibility (the box
// shows and hides it); the box owns the lifetime through the database.
//
// UI thread; lives in the play screen's object database.
#pragma once

#include "Foundation/AnimatedSpriteObject.h"
#include "Foundation/ClickableObject.h"
#include "Framework/TaskStatus.h"

namespace Quillbeck
{
class BeltStopperUpgradeBox;
class Conveyer;

namespace BeltStopperButtonState
{
enum Value : int
{
    idle,  // the goodie is not bought
    ready, // one stop may be used
    inUse, // this button holds the belt
    used   // this button's stop is spent
};
}

class BeltStopperButton : public AnimatedSpriteObject, public ClickableObject<BeltStopperButton>
{
public:
    static constexpr float Depth = 7.9f;

    // box or conveyer may be null (a button that stops nothing and tells no one).
    BeltStopperButton(BeltStopperUpgradeBox* box, Conveyer* conveyer);

    Brantle::InternedName GetTypeName() const override;

    void EnterIdle();
    void EnterReady();

    // Ready while the belt runs, or in use.
    bool IsActive() const override;
    bool OnPress(const Brantle::Vector2<float>& point) override;
    bool OnMouseEnter(const Brantle::Vector2<float>& point) override;
    bool OnMouseLeave(const Brantle::Vector2<float>& point) override;
    bool OnReleaseOutside(const Brantle::Vector2<float>& point) override;
    bool OnClick(const Brantle::Vector2<float>& point) override;

    // The stop ends: used, the belt runs again, the box counts it. Finished.
    Brantle::TaskStatus Resume();

    BeltStopperButtonState::Value GetState() const { return m_state; }
    Conveyer* GetConveyer() const { return m_conveyer; }
    BeltStopperUpgradeBox* GetBox() const { return m_box; }

private:
    // The look of the current state.
    void ShowState();
    void PlayLook(const char* animation);

    BeltStopperButtonState::Value m_state = BeltStopperButtonState::idle;
    Conveyer* m_conveyer;
    BeltStopperUpgradeBox* m_box;
};
} // namespace Quillbeck
