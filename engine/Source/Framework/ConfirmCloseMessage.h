// The window's close request, sent to every screen before the window closes.
// Any receiver may call Cancel() to keep the window open.
#pragma once

#include "Framework/Message.h"

namespace Brantle
{
class ConfirmCloseMessage : public Message
{
public:
    ConfirmCloseMessage() : Message(GetMessageName()) {}

    // Receivers get the message as const; cancelling is the one answer they give.
    void Cancel() const { cancel = true; }
    bool IsCancelled() const { return cancel; }

    // "ConfirmCloseMessage", interned once.
    static InternedName GetMessageName()
    {
        static const InternedName name("ConfirmCloseMessage");
        return name;
    }

    mutable bool cancel = false;
};
} // namespace Brantle
