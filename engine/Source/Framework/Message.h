// A named message broadcast to a screen and its objects: the screen's
// HandleMessage first, then every live object (its tasks, then its own
// HandleMessage). Controls send their events this way ("ButtonClick" with the
// control's handle as sender); receivers react by name.
#pragma once

#include "Base/InternedName.h"
#include "Framework/ObjectHandle.h"

namespace Brantle
{
class Message
{
public:
    explicit Message(InternedName name_, ObjectHandle sender_ = ObjectHandle()) : name(name_), sender(sender_)
    {
    }
    // Derived messages carry more (ConfirmCloseMessage); receivers test the name, then cast.
    virtual ~Message() = default;

    InternedName name;
    // The object the message concerns, or the invalid handle.
    ObjectHandle sender;
};
} // namespace Brantle
