// The name of the control that sent a screen a message ("ButtonClick",
// "ControlEnter", a check box's or a slider's change), as screens compare it.
// It stays an InternedName, so a comparison with a name in the code follows
// the name rule (ASCII case ignored): which layout happened to intern a name
// first, and with what spelling, never changes what a click does.
// UI thread only.
#pragma once

#include "Base/InternedName.h"

namespace Brantle
{
class Message;
class ObjectDatabase;

// The name of the object of screen that sent message; the empty name when
// the sender is gone or belongs to another screen.
InternedName ControlName(const ObjectDatabase& screen, const Message& message);

// For numbered names ("Nav3", "LogoButton 12"): the number after word when
// name starts with word (ASCII case ignored) followed by plain decimal digits
// that fit an int; -1 for any other name.
int NumberAfterWord(InternedName name, const char* word);
} // namespace Brantle
