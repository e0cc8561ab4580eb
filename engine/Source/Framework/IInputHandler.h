// Component: keyboard and mouse input from the object database. Keys are
// virtual-key codes; text is the characters the keyboard layout typed, apart
// from the keys that typed them; mouse positions are client coordinates. Answering
// Handled stops the dispatch; NotHandled passes the event on.
#pragma once

#include <string>

namespace Brantle
{
enum class MessageResult
{
    NotHandled = 0,
    Handled = 1,
};

enum class MouseButton
{
    Left = 0,
    Right = 1,
};

class IInputHandler
{
public:
    virtual MessageResult KeyDown(int virtualKey) = 0;
    virtual MessageResult KeyUp(int virtualKey) = 0;
    virtual MessageResult TextInput(const std::wstring& text) = 0;
    virtual MessageResult MouseMove(int x, int y) = 0;
    virtual MessageResult MouseDown(MouseButton button, int x, int y) = 0;
    virtual MessageResult MouseUp(MouseButton button, int x, int y) = 0;

protected:
    ~IInputHandler() = default;
};
} // namespace Brantle
