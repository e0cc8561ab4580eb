// IClickable: a game object that reacts to the mouse without being a control
// (ring-up button, belt stopper, upgrade boxes, tutorial pointer). Live
// clickables are kept per screen (HeldObject<IClickable>); the play screen's
// level object and the tutorial overlay turn mouse presses, moves and releases
// into events for the topmost clickable with the Dispatch functions.
//
// Each screen's object database has one press record: the clickable that took
// the last press and whether the cursor was over it at the last check. A press
// goes to the active clickable of the highest depth under the cursor; moves
// while pressed send leave and enter; the release sends click (over it) or
// release-outside and ends the press. There is no hover without a press.
//
// The dispatch functions use the current screen's registry and record; they
// run on the user-interface thread. Registration is locked (HeldObject).
// Event handlers may create and destroy clickables.
#pragma once

#include "Base/Rect.h"
#include "Base/Vector2.h"
#include "Foundation/HeldObject.h"

namespace Quillbeck
{
class IClickable : public HeldObject<IClickable>
{
public:
    // Registers in the current screen at once when registerNow is set.
    explicit IClickable(bool registerNow = true);
    // Ends any press this clickable holds (in every screen), then unregisters,
    // so a later mouse-up finds no press.
    virtual ~IClickable();

    // An inactive clickable takes no press.
    virtual bool IsActive() const { return true; }
    // The highest depth under the cursor takes the press.
    virtual float GetDepth() const { return 0.0f; }
    virtual bool HitTest(const Brantle::Vector2<float>& point) const = 0;
    virtual bool Overlaps(const Brantle::Rect<float>& rect) const = 0;
    virtual Brantle::Rect<float> GetOverlap(const Brantle::Rect<float>& rect) const = 0;

    // Each returns true when it handled the event; the defaults handle nothing.
    virtual bool OnPress(const Brantle::Vector2<float>& point) { return false; }
    virtual bool OnMouseLeave(const Brantle::Vector2<float>& point) { return false; }
    virtual bool OnMouseEnter(const Brantle::Vector2<float>& point) { return false; }
    virtual bool OnReleaseOutside(const Brantle::Vector2<float>& point) { return false; }
    virtual bool OnClick(const Brantle::Vector2<float>& point) { return false; }

    // Makes a clickable (or null) the current screen's pressed one.
    static void SetPressed(IClickable* clickable);
    // The current screen's pressed clickable, or null.
    static IClickable* GetPressed();

    // Clears the press, then presses the topmost active clickable at the point
    // (cursor over it): its OnPress result; false when none is there.
    static bool DispatchMouseDown(const Brantle::Vector2<float>& point);
    // With a press: OnMouseEnter when the cursor came back over the pressed
    // clickable, OnMouseLeave when it left it, else false. False without a press.
    static bool DispatchMouseMove(const Brantle::Vector2<float>& point);
    // With a press: OnClick when the point hits the pressed clickable, else
    // OnReleaseOutside (whether or not it is still active); the press then
    // ends. False without a press.
    static bool DispatchMouseUp(const Brantle::Vector2<float>& point);

    // The active clickable hit at the point with the highest depth above -1;
    // the first in registry order wins a tie. Null when none.
    static IClickable* FindTopmostAt(const Brantle::Vector2<float>& point);
    // Of the clickables overlapping rect (active or not), the one whose overlap
    // is longest in either direction; the first in registry order wins a tie.
    static IClickable* FindBestDropTarget(const Brantle::Rect<float>& rect);
};
} // namespace Quillbeck
