/*
 * Routes every focus, capture and control-message call through the current screen's object
 * database, looked up on each call rather than stored, so a control acts on whichever screen is
 * current at that moment.
 */
#include "Framework/ControlObject.h"

#include "Framework/Message.h"
#include "Framework/ObjectDatabase.h"

namespace Brantle
{
bool ControlObject::HasFocus() const
{
    const ObjectDatabase* database = ObjectDatabase::GetCurrent();
    // The current screen must exist and hold this exact control; no current screen reads as not
    // focused.
    return database && database->GetFocus() == this;
}

void ControlObject::SetFocus()
{
    if (ObjectDatabase* database = ObjectDatabase::GetCurrent())
        database->SetFocus(this);
}

void ControlObject::ClearFocus()
{
    if (ObjectDatabase* database = ObjectDatabase::GetCurrent())
        database->SetFocus(nullptr);
}

bool ControlObject::HasCapture() const
{
    const ObjectDatabase* database = ObjectDatabase::GetCurrent();
    return database && database->GetCapture() == this;
}

void ControlObject::SetCapture()
{
    if (ObjectDatabase* database = ObjectDatabase::GetCurrent())
        database->SetCapture(this);
}

void ControlObject::ReleaseCapture()
{
    if (ObjectDatabase* database = ObjectDatabase::GetCurrent())
        database->SetCapture(nullptr);
}

// The message carries this control's handle as its sender, so receivers can tell which control
// sent it.
void ControlObject::SendControlMessage(InternedName event) const
{
    if (ObjectDatabase* database = ObjectDatabase::GetCurrent())
        database->SendMessage(Message(event, GetHandle()));
}
} // namespace Brantle
