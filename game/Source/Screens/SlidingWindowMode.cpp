/*
 * Moves a dialog's objects as one group. A LayoutManipulator, made on first attach, collects them.
 * Enter parks it at the hidden start, and each Activate replays the slide-in from start through
 * overshoot to rest after the delay. SlideOutAndSwitch runs the legs in reverse and hands the
 * screen change to a ModeSwitchObject that waits on a cue point reached at the end of the slide.
 * With no manipulator, the change is queued at once. Derived screens attach their objects before
 * calling the base Enter.
 */
#include "Screens/SlidingWindowMode.h"

#include "Audio/BASSSoundManager.h"
#include "Foundation/LayoutManipulator.h"
#include "Foundation/ScreenChanges.h"
#include "Framework/Controls/Layout.h"
#include "Framework/CuePoint.h"
#include "Framework/CuePointTask.h"
#include "Framework/LocationTask.h"
#include "Framework/SerialTask.h"
#include "Screens/ModeSwitchObject.h"

namespace Quillbeck
{
namespace
{
// Waits at the cue point and switches in the very update the meeting happens,
// so the change is queued in the frame the slide ends (a serial task would
// start the switch one frame later).
class SwitchAtCueTask : public Brantle::Task
{
public:
    explicit SwitchAtCueTask(Brantle::CuePoint* cue) : m_wait(cue) {}

    Brantle::TaskStatus Update(Brantle::Object* object, float dt) override
    {
        if (!m_wait.Update(object, dt).IsFinished())
            return Brantle::TaskStatus{1, dt};
        auto* switcher = dynamic_cast<ModeSwitchObject*>(object);
        // An object that is not a ModeSwitchObject finishes the task without switching.
        return switcher ? switcher->PerformSwitch() : Brantle::TaskFinished;
    }

private:
    Brantle::CuePointTask m_wait;
};
} // namespace

SlidingWindowMode::SlidingWindowMode(Brantle::ModeDrawKind drawKind)
    : SlidingWindowMode(SlideGeometry(), drawKind)
{
}

SlidingWindowMode::SlidingWindowMode(const SlideGeometry& geometry, Brantle::ModeDrawKind drawKind)
    : ApplicationMode(drawKind), m_geometry(geometry)
{
}

LayoutManipulator* SlidingWindowMode::RequireManipulator()
{
    // Made even when the attached layout or object is null, so Enter and Activate always find it
    // once anything was attached.
    if (!m_manipulator)
    {
        m_manipulator = new LayoutManipulator;
        AddObject(m_manipulator);
    }
    return m_manipulator;
}

void SlidingWindowMode::AttachLayout(Brantle::Layout* layout)
{
    LayoutManipulator* manipulator = RequireManipulator();
    if (!layout)
        return;
    // Object by object: the layout's list may also hold handles of a screen
    // that used it before, which must not move objects here.
    for (const Brantle::ObjectHandle handle : layout->GetObjects())
        if (Brantle::Object* object = GetObject(handle))
            manipulator->AddObject(object);
}

void SlidingWindowMode::AttachObject(Brantle::Object* object)
{
    LayoutManipulator* manipulator = RequireManipulator();
    if (object)
        manipulator->AddObject(object);
}

void SlidingWindowMode::Enter()
{
    if (m_manipulator)
        m_manipulator->SetLocation(m_geometry.start);
}

void SlidingWindowMode::Activate()
{
    // A screen that attached nothing neither slides nor plays the sound.
    if (!m_manipulator)
        return;
    m_slidingOut = false;
    // Drops any slide still running, for example a slide-out, so the slide-in starts cleanly from
    // the start position.
    m_manipulator->ClearTasks();
    m_manipulator->SetLocation(m_geometry.start);
    auto* legs = new Brantle::SerialTask(
        new Brantle::LocationTask(m_geometry.overshoot, m_geometry.overshootTime,
                                  m_geometry.overshootSmoothness),
        new Brantle::LocationTask(m_geometry.rest, m_geometry.settleTime, m_geometry.settleSmoothness));
    m_manipulator->AddTask(Brantle::DelayTask(m_geometry.delay, legs));
    Brantle::BASSSoundManager::PlaySound(SlideInSound, 1, 1.0f);
}

void SlidingWindowMode::SlideOutAndSwitch(Brantle::ApplicationMode* next, int op)
{
    if (!m_manipulator)
    {
        QueueScreenChange(next, op);
        return;
    }
    m_slidingOut = true;
    auto* switcher = new ModeSwitchObject(next, op);
    // A request still waiting for its slide goes, with its screen.
    RemoveObjectByName(ModeSwitchObject::Name());
    AddObject(switcher);

    m_manipulator->ClearTasks();
    // Snaps to rest first, so a slide-out requested during the slide-in starts from rest.
    m_manipulator->SetLocation(m_geometry.rest);
    Brantle::CuePoint* cue = Brantle::CuePoint::CreateAnonymousCuePoint();
    // The legs run in reverse order and each keeps its duration: rest to overshoot in settleTime,
    // then overshoot to start in overshootTime. With the defaults that is 0.25 + 0.35 = 0.6
    // seconds.
    auto* slide = new Brantle::SerialTask(
        new Brantle::LocationTask(m_geometry.overshoot, m_geometry.settleTime,
                                  m_geometry.overshootSmoothness),
        new Brantle::LocationTask(m_geometry.start, m_geometry.overshootTime, m_geometry.settleSmoothness));
    // The cue comes after both legs, so the switch happens only when the dialog is fully hidden.
    slide->AddTask(new Brantle::CuePointTask(cue));
    m_manipulator->AddTask(slide);
    switcher->AddTask(new SwitchAtCueTask(cue));
    Brantle::BASSSoundManager::PlaySound(SlideOutSound, 1, 1.0f);
}

float SlidingWindowMode::GetSlideInTime() const
{
    // The full slide-in including its delay; with the default geometry, 0 + 0.35 + 0.25 = 0.6
    // seconds.
    return m_geometry.delay + m_geometry.overshootTime + m_geometry.settleTime;
}
} // namespace Quillbeck
