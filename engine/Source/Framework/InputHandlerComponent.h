// Stock IInputHandler: handles nothing. Objects override the events they want.
#pragma once

#include "Framework/IInputHandler.h"

namespace Brantle
{
// Every handler answers NotHandled. An object that derives from this without overriding a handler
// is passed over for that event, and the database goes on looking for another receiver.
class InputHandlerComponent : public IInputHandler
{
public:
    MessageResult KeyDown(int) override { return MessageResult::NotHandled; }
    MessageResult KeyUp(int) override { return MessageResult::NotHandled; }
    MessageResult TextInput(const std::wstring&) override { return MessageResult::NotHandled; }
    MessageResult MouseMove(int, int) override { return MessageResult::NotHandled; }
    MessageResult MouseDown(MouseButton, int, int) override { return MessageResult::NotHandled; }
    MessageResult MouseUp(MouseButton, int, int) override { return MessageResult::NotHandled; }
};
} // namespace Brantle
