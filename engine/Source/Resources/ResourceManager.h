// The process-wide registry of named resources. Resource groups are XML files
// ("<group>.xml", found anywhere below the executable's folder); every start
// tag with a non-empty "name" whose element has a registered factory becomes a
// resource, and "alias" (name, src) gives an already loaded resource a second
// name. Names are interned names, so "A" and "a" are one resource.
//
// Threads: no lock. The loading screen's worker thread may Load while the UI
// thread neither loads, unloads nor looks anything up.
#pragma once

#include "Base/InternedName.h"
#include "Resources/ResourceDescriptor.h"

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace Brantle
{
class IFileSystem;
class IResourceFactory;
class IResourceLoadProgress;

class ResourceManager
{
public:
    // Created on first use; Destroy at shutdown.
    static ResourceManager* Instance();
    static void Destroy();

    // The file system that finds group files; the application sets it after
    // creating its file system. Without one every group reads as missing.
    void SetFileSystem(IFileSystem* fileSystem) { m_fileSystem = fileSystem; }
    IFileSystem* GetFileSystem() const { return m_fileSystem; }

    // Takes ownership; a factory already registered for element is deleted.
    void RegisterFactory(const wchar_t* element, IResourceFactory* factory);

    // Reads the group file and creates its resources; progress may be null.
    // A missing group file loads nothing and raises nothing (one log line).
    // Throws engine_error "Resource name conflict while loading ..." when a
    // resource name is taken by another group, xml_error for a malformed file,
    // and whatever a factory throws. Resources created before a cancel or an
    // error stay loaded.
    void Load(const wchar_t* group, IResourceLoadProgress* progress);

    // Removes the group's resources and every alias (from any group) that
    // points to one of them. Nothing happens when the group file is missing.
    void Unload(const wchar_t* group);

    // A Load of the group has finished (with or without resources) and no
    // Unload followed. Exact spelling, as GetFile() compares.
    bool IsLoaded(const wchar_t* group) const;

    // The descriptor, owned by the manager; null when absent.
    IResourceDescriptor* Find(const InternedName& name) const;
    // Every name, aliases included, in the map's order (tools and tests).
    std::vector<InternedName> GetNames() const;

    ResourceManager(const ResourceManager&) = delete;
    ResourceManager& operator=(const ResourceManager&) = delete;

private:
    ResourceManager();
    ~ResourceManager();

    IFileSystem* m_fileSystem = nullptr;
    std::map<std::wstring, std::unique_ptr<IResourceFactory>> m_factories;
    // Several names may share one descriptor (aliases).
    std::map<InternedName, std::shared_ptr<IResourceDescriptor>> m_resources;
    std::set<std::wstring> m_loadedGroups;
};

// The named resource when it exists with type T, else null.
template <typename T> ResourceDescriptor<T>* FindDescriptor(const InternedName& name)
{
    return dynamic_cast<ResourceDescriptor<T>*>(ResourceManager::Instance()->Find(name));
}

// The named resource when it exists with type T, else one shared empty
// descriptor of that type (no file, no name, no attributes, null value), so
// callers always get a descriptor.
template <typename T> ResourceDescriptor<T>* FindDescriptorOrEmpty(const InternedName& name)
{
    if (ResourceDescriptor<T>* descriptor = FindDescriptor<T>(name))
        return descriptor;
    static ResourceDescriptor<T> empty(std::wstring(), InternedName(), AttributeContainer(), nullptr);
    return &empty;
}

// A float tuning value. Callers read the value without checking, so a float
// that is not loaded gives a descriptor holding 0.0 and one log line naming it.
ResourceDescriptor<float>* GetFloatResource(const InternedName& name);
} // namespace Brantle
