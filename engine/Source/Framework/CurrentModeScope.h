// Makes a screen the current one while the scope lives: look-ups by name
// (ObjectPtr) and Object::Remove then go to its object database. The window
// uses it to draw and shut down screens below the top; SendMessage uses it
// for a screen that is not current. Scopes nest: the end of a scope brings
// back the screen that was current before it.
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

private:
    ObjectDatabase* m_previous;
};
} // namespace Brantle
