// How a screen builds itself from its resource group and layout, shared by
// every screen so that a missing piece reads the same everywhere:
//     LoadScreenGroup(L"LevelWin");                       // once per run
//     CreateScreenLayout("LevelWin");                     // the layout's objects, here
//     auto* glow = RequireLayoutObject<Brantle::ImageSpriteObject>(*this, "LevelWin", "Glow");
// A layout object that is missing, or of another kind, raises engine_error
// naming the layout and the object (the program's error box), never a null.
// UI thread only.
#pragma once

#include "Framework/Controls/LayoutEntry.h"
#include "Framework/ObjectDatabase.h"

#include <optional>
#include <string>
#include <typeinfo>

namespace Brantle
{
class Layout;
class Message;
} // namespace Brantle

namespace Quillbeck
{
// Loads the group file "<group>.xml" unless it is already loaded (a group
// stays loaded once a screen has used it, whatever its resources are named). A missing file
// raises engine_error naming it; the resource manager's errors pass through.
void LoadScreenGroup(const wchar_t* group);

// The loaded layout of that name (engine_error when there is none) with its
// objects created in the current screen. The layout remembers only these
// objects afterwards, not those of a screen that used it before.
Brantle::Layout* CreateScreenLayout(const char* layoutName);

// The entry of the loaded layout (engine_error when there is none) that
// builds the object of that name, for a screen that needs where another
// screen puts it; none when the layout has no such object. The entry refers
// to the layout, which lives as long as its group stays loaded.
std::optional<Brantle::LayoutEntry> FindLayoutEntry(const char* layoutName, const char* objectName);
// The same; throws as RequireLayoutObject when there is no such object.
Brantle::LayoutEntry RequireLayoutEntry(const char* layoutName, const char* objectName);

// Throws engine_error: Layout "<layout>" has no object "<name>" (or: its
// object "<name>" is not a <kind>).
[[noreturn]] void ThrowMissingLayoutObject(const char* layoutName, const char* objectName,
                                           const std::type_info* wrongKind);

// The object of that name in screen, as a T; throws as above.
template <class T>
T* RequireLayoutObject(Brantle::ObjectDatabase& screen, const char* layoutName, const char* name)
{
    Brantle::Object* object = screen.FindObject(Brantle::InternedName(name));
    if (!object)
        ThrowMissingLayoutObject(layoutName, name, nullptr);
    T* typed = dynamic_cast<T*>(object);
    if (!typed)
        ThrowMissingLayoutObject(layoutName, name, &typeid(T));
    return typed;
}

// The message is a "ButtonClick" sent by the object named sender of the current screen.
bool IsButtonClick(const Brantle::Message& message, const char* sender);

// The name of the button of screen that sent this "ButtonClick"; empty for
// any other message or a sender that is gone. Compare it with names, never
// as text: a layout may have interned the name with another case.
Brantle::InternedName ClickedButtonName(const Brantle::ObjectDatabase& screen,
                                        const Brantle::Message& message);
} // namespace Quillbeck
