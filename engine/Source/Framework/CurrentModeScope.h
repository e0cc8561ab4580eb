// Makes a screen the current one while the scope lives: look-ups by name
// (ObjectPtr) and Object::Remove then go to its object database. The window
// uses it to draw and shut down screens below the top; SendMessage uses it
// for a screen that is not current. The end of a scope clears the override
// (it does not bring back an earlier one): the top of the window's stack is
// current again.
#pragma once

namespace Brantle
{
class ObjectDatabase;

class CurrentModeScope
{
public:
    explicit CurrentModeScope(ObjectDatabase* mode);
    ~CurrentModeScope();
    CurrentModeScope(const CurrentModeScope&) = delete;
    CurrentModeScope& operator=(const CurrentModeScope&) = delete;

    // The database made current by the innermost live scope, or null.
    static ObjectDatabase* GetOverride();
};
} // namespace Brantle
