/*
 * Builds screens from resource groups and layouts: groups load once, layouts recreate their
 * objects in the current screen, and lookups of layout entries or objects report a missing one
 * through a single engine_error message. The button-click helpers compare the sender's interned
 * name with the expected name.
 */
#include "Foundation/ScreenLayout.h"

#include "Base/EngineError.h"
#include "Base/TextConversion.h"
#include "Base/TypeName.h"
#include "Framework/Controls/ButtonObject.h"
#include "Framework/Controls/ControlName.h"
#include "Framework/Controls/Layout.h"
#include "Framework/Message.h"
#include "Platform/FileSpec.h"
#include "Platform/IFileSystem.h"
#include "Resources/ResourceManager.h"

namespace Quillbeck
{
void LoadScreenGroup(const wchar_t* group)
{
    Brantle::ResourceManager* manager = Brantle::ResourceManager::Instance();
    // Loading again would replace resources that screens still on the stack
    // draw from (a menu below a new menu).
    if (manager->IsLoaded(group))
        return;
    // Without its group a screen would show nothing and offer no way out.
    Brantle::FileSpec spec(Brantle::FileSpec::DefaultKind, group, L".xml");
    // The existence check is made only when the manager has a file system; without one, Load is
    // reached directly and its own errors surface.
    if (Brantle::IFileSystem* files = manager->GetFileSystem(); files && !files->Find(spec))
        throw Brantle::engine_error(__FILE__, __LINE__,
                                    "The screen's resource group \"" + Brantle::ToUtf8(group) +
                                        ".xml\" was not found.");
    manager->Load(group, nullptr);
}

Brantle::Layout* CreateScreenLayout(const char* layoutName)
{
    Brantle::Layout* layout = Brantle::Layout::Get(Brantle::InternedName(layoutName));
    layout->ForgetObjects();
    layout->CreateObjects();
    return layout;
}

std::optional<Brantle::LayoutEntry> FindLayoutEntry(const char* layoutName, const char* objectName)
{
    const Brantle::Layout* layout = Brantle::Layout::Get(Brantle::InternedName(layoutName));
    const Brantle::InternedName name(objectName);
    // A linear scan over the layout's entries that builds each entry to read its name; the first
    // entry with a matching interned name wins, so a duplicate later in the layout is never
    // returned.
    for (std::size_t i = 0; i < layout->GetEntryCount(); ++i)
    {
        Brantle::LayoutEntry entry(layout->GetName(), layout->GetElementName(i), layout->GetEntry(i));
        if (entry.GetName() == name)
            return entry;
    }
    return std::nullopt;
}

Brantle::LayoutEntry RequireLayoutEntry(const char* layoutName, const char* objectName)
{
    std::optional<Brantle::LayoutEntry> entry = FindLayoutEntry(layoutName, objectName);
    // ThrowMissingLayoutObject never returns, so the dereference below is reached only with an
    // entry.
    if (!entry)
        ThrowMissingLayoutObject(layoutName, objectName, nullptr);
    return *entry;
}

void ThrowMissingLayoutObject(const char* layoutName, const char* objectName, const std::type_info* wrongKind)
{
    std::string message = std::string("Layout \"") + layoutName + "\" ";
    // The type passes through DemangledTypeName so that the message names the C++ class rather
    // than the raw typeid name.
    if (wrongKind)
        message += std::string("object \"") + objectName + "\" is not a " +
                   Brantle::DemangledTypeName(*wrongKind) + ".";
    else
        message += std::string("has no object \"") + objectName + "\".";
    throw Brantle::engine_error(__FILE__, __LINE__, message);
}

bool IsButtonClick(const Brantle::Message& message, const char* sender)
{
    if (message.name != Brantle::ButtonObject::ClickMessageName())
        return false;
    Brantle::ObjectDatabase* screen = Brantle::ObjectDatabase::GetCurrent();
    // Without a current screen no sender can be resolved, so the message does not count as that
    // click.
    return screen && Brantle::ControlName(*screen, message) == Brantle::InternedName(sender);
}

Brantle::InternedName ClickedButtonName(const Brantle::ObjectDatabase& screen,
                                        const Brantle::Message& message)
{
    if (message.name != Brantle::ButtonObject::ClickMessageName())
        return Brantle::InternedName();
    return Brantle::ControlName(screen, message);
}
} // namespace Quillbeck
