/*
 * Holds a pending screen change. PerformSwitch clears m_next before queuing it, so the destructor
 * deletes only a screen that was never handed to the window.
 */
#include "Screens/ModeSwitchObject.h"

#include "Foundation/ScreenChanges.h"
#include "Framework/ApplicationMode.h"

namespace Quillbeck
{
ModeSwitchObject::~ModeSwitchObject()
{
    delete m_next;
}

Brantle::InternedName ModeSwitchObject::Name()
{
    static const Brantle::InternedName name("ModeSwitchObject");
    return name;
}

Brantle::TaskStatus ModeSwitchObject::PerformSwitch()
{
    Brantle::ApplicationMode* next = m_next;
    m_next = nullptr;
    QueueScreenChange(next, m_op);
    return Brantle::TaskFinished;
}
} // namespace Quillbeck
