// Carries a dialog's screen change until its slide-out has ended: the dialog
// adds it to its own database under the name "ModeSwitchObject" and gives it
// a task that waits for the slide and then calls PerformSwitch.
//
// It owns the screen to hand over until PerformSwitch has passed it to the
// window; deleted before that (the dialog went, or a later request replaced
// this one), it deletes the screen.
#pragma once

#include "Framework/Object.h"
#include "Framework/TaskStatus.h"

namespace Brantle
{
class ApplicationMode;
}

namespace Quillbeck
{
class ModeSwitchObject : public Brantle::Object
{
public:
    // next may be null (a plain pop); op is a Brantle::ModeChangeOp.
    ModeSwitchObject(Brantle::ApplicationMode* next, int op) : m_next(next), m_op(op) {}
    ~ModeSwitchObject() override;
    ModeSwitchObject(const ModeSwitchObject&) = delete;
    ModeSwitchObject& operator=(const ModeSwitchObject&) = delete;

    // "ModeSwitchObject".
    static Brantle::InternedName Name();
    Brantle::InternedName GetName() const override { return Name(); }

    // Queues the held change with the application's window (it owns the
    // screen from then on) and lets go of the screen. Finished at once.
    Brantle::TaskStatus PerformSwitch();

    Brantle::ApplicationMode* GetNext() const { return m_next; }
    int GetOp() const { return m_op; }

private:
    Brantle::ApplicationMode* m_next;
    int m_op;
};
} // namespace Quillbeck
