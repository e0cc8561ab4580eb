// The base of the game's pop-up dialogs: the dialog's layouts (and any objects
// attached with them) drop in from above the window whenever the dialog
// becomes the top screen, overshoot their resting place and settle back; a
// dialog leaves through SlideOutAndSwitch, which slides everything up out of
// the window and queues the screen change in the frame the slide ends.
//
// A dialog derives from it and builds itself in Enter, calling this Enter last:
//     void MyDialog::Enter()
//     {
//         LoadResourceGroup(L"MyDialog");
//         AttachLayout(CreateScreenLayout("MyDialog"));
//         RequireLayoutObject<Brantle::TextSpriteObject>(*this, "MyDialog", "Title")->SetText(...);
//         SlidingWindowMode::Enter();
//     }
//     void MyDialog::HandleMessage(const Brantle::Message& message)   // "OkButton" closes it
//     {
//         if (IsButtonClick(message, "OkButton"))
//             SlideOutAndSwitch(nullptr, Brantle::ModeChangePop);
//     }
// A dialog that overrides Activate calls this one.
//
// Sounds: "SFX_MiniMenuDown" when it slides in, "SFX_MiniMenuUp" when it
// slides out. A dialog that attached nothing neither moves nor sounds.
// UI thread only.
#pragma once

#include "Framework/ApplicationMode.h"
#include "Screens/SlideGeometry.h"

namespace Brantle
{
class Layout;
class Object;
} // namespace Brantle

namespace Quillbeck
{
class LayoutManipulator;

class SlidingWindowMode : public Brantle::ApplicationMode
{
public:
    static constexpr const char* SlideInSound = "SFX_MiniMenuDown";
    static constexpr const char* SlideOutSound = "SFX_MiniMenuUp";

    // Every dialog passes Modal (dims what lies below).
    explicit SlidingWindowMode(Brantle::ModeDrawKind drawKind);
    SlidingWindowMode(const SlideGeometry& geometry, Brantle::ModeDrawKind drawKind);

    // Adds the objects the layout created in this screen (its recorded
    // handles that resolve here; see CreateScreenLayout) to the group that
    // slides. The first attach creates the group's manipulator in this
    // screen. Must run while this screen is current (in Enter).
    void AttachLayout(Brantle::Layout* layout);
    // The same for one object already added to this screen.
    void AttachObject(Brantle::Object* object);

    // Puts the attached objects at the geometry's start (hidden above).
    void Enter() override;
    // Slides in (see the file comment).
    void Activate() override;

    // Slides out, then queues (next, op) with the window (Brantle::ModeChangeOp;
    // next may be null with ModeChangePop). The dialog owns next from this
    // call: a later call before the slide has ended replaces this request,
    // restarts the slide from rest and deletes next unrequested. Without
    // anything attached the change is queued at once.
    void SlideOutAndSwitch(Brantle::ApplicationMode* next, int op);
    // SlideOutAndSwitch was called since the last slide-in.
    bool IsSlidingOut() const { return m_slidingOut; }

    // delay + overshootTime + settleTime: when the dialog has settled after Activate.
    float GetSlideInTime() const;
    const SlideGeometry& GetGeometry() const { return m_geometry; }
    // Null until the first attach.
    LayoutManipulator* GetManipulator() const { return m_manipulator; }

private:
    LayoutManipulator* RequireManipulator();

    LayoutManipulator* m_manipulator = nullptr;
    SlideGeometry m_geometry;
    bool m_slidingOut = false;
};
} // namespace Quillbeck
