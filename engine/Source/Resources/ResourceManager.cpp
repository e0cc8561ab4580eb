/*
 * Keeps the named resources built from group XML files. Load opens "<group>.xml" through the file
 * system and walks the parser's events. For each named start tag it either stores an existing
 * descriptor under a second name (alias) or hands the parser to the factory registered for the
 * element name. Unload erases entries by the group each descriptor records. The instance lives in
 * a file-scope pointer created on first use.
 */
#include "Resources/ResourceManager.h"

#include "Base/Log.h"
#include "Base/ProfileTimer.h"
#include "Base/TextConversion.h"
#include "Base/XMLParser.h"
#include "Platform/FileSpec.h"
#include "Platform/IFileSystem.h"
#include "Resources/IResourceFactory.h"
#include "Resources/IResourceLoadProgress.h"

namespace Brantle
{
namespace
{
ResourceManager* s_instance = nullptr;

const std::wstring NameAttribute = L"name";
const std::wstring AliasElement = L"alias";
const std::wstring SourceAttribute = L"src";

std::string Quoted(const std::wstring& text)
{
    return "\"" + ToUtf8(text) + "\"";
}
} // namespace

ResourceManager* ResourceManager::Instance()
{
    if (!s_instance)
        s_instance = new ResourceManager();
    return s_instance;
}

void ResourceManager::Destroy()
{
    // Deleting null does nothing, so a repeated Destroy is harmless, and a later Instance builds a
    // fresh, empty manager.
    delete s_instance;
    s_instance = nullptr;
}

ResourceManager::ResourceManager() = default;

ResourceManager::~ResourceManager()
{
    // The factories are cleared before the resources, the reverse of the order in which the
    // members would be destroyed on their own.
    m_factories.clear();
    m_resources.clear();
}

void ResourceManager::RegisterFactory(const wchar_t* element, IResourceFactory* factory)
{
    // reset deletes any factory registered earlier for the same element; a null element registers
    // under the empty name.
    m_factories[element ? element : L""].reset(factory);
}

std::vector<InternedName> ResourceManager::GetNames() const
{
    std::vector<InternedName> names;
    names.reserve(m_resources.size());
    for (const auto& entry : m_resources)
        names.push_back(entry.first);
    return names;
}

IResourceDescriptor* ResourceManager::Find(const InternedName& name) const
{
    auto found = m_resources.find(name);
    // The raw pointer stays valid only while some map entry still shares the descriptor, so an
    // erase or a reload can end it.
    return found == m_resources.end() ? nullptr : found->second.get();
}

void ResourceManager::Load(const wchar_t* group, IResourceLoadProgress* progress)
{
    static ProfileTimer timer("ResourceManager::Load");
    ProfileScope scope(&timer);

    const std::wstring groupName = group ? group : L"";
    FileSpec spec(FileSpec::DefaultKind, groupName, L".xml");
    // The stream starts null but already carries a closer bound to m_fileSystem, so whatever is
    // opened is closed through that file system when the scope ends.
    IFileSystem::ScopedStream stream(nullptr, IFileSystem::StreamCloser{m_fileSystem});
    if (m_fileSystem)
        stream = m_fileSystem->OpenScoped(spec, FileAccessRead, FileOpenExisting);
    if (!stream)
    {
        BRANTLE_LOG("ResourceManager: resource group %s not found\n", Quoted(groupName).c_str());
        return;
    }

    XMLParser parser;
    parser.EnableProgress();
    // Parse errors name the file.
    if (!parser.Open(stream.get(), groupName + L".xml"))
        return;

    // A factory that reads its element's children leaves the parser past the
    // element, on whatever follows it; advancing again would skip that event,
    // which is the next element when no text lies between them.
    bool pastElement = false;
    const auto advance = [&]
    {
        if (!pastElement)
            parser.Next();
        pastElement = false;
    };
    // advance runs after every iteration, including each continue, so a skipped element still
    // moves the parser on.
    for (; !parser.AtEnd(); advance())
    {
        XMLParser::Element* element = parser.Current();
        if (element->type == XMLParser::Element::StartTag)
        {
            const AttributeContainer attributes(element->GetAttributes());
            const std::wstring written = attributes.GetString(NameAttribute);
            // A start tag without a name makes no resource and skips the progress report; its
            // children are still visited one by one.
            if (written.empty())
                continue;
            const InternedName name = InternedNameFromWide(written);
            const bool isAlias = element->name == AliasElement;

            auto existing = m_resources.find(name);
            // An alias skips this check: when its src is found, it overwrites the existing entry,
            // whatever group that entry came from.
            if (existing != m_resources.end() && !isAlias)
            {
                const std::wstring otherGroup = existing->second->GetFile();
                if (otherGroup != groupName)
                    throw engine_error(__FILE__, __LINE__,
                                       "Resource name conflict while loading " + Quoted(groupName) + ": " +
                                           Quoted(written) + " already exists in " + Quoted(otherGroup));
                // Repeated in this group, or the group loaded again: the new one replaces it.
                m_resources.erase(existing);
            }

            if (isAlias)
            {
                // An empty or unknown src makes the alias do nothing, and the source must appear
                // earlier in load order.
                auto source = m_resources.find(InternedNameFromWide(attributes.GetString(SourceAttribute)));
                if (source != m_resources.end())
                {
                    // The alias shares the descriptor, so its GetFile() names the source's group,
                    // and unloading that group drops the alias too.
                    std::shared_ptr<IResourceDescriptor> descriptor = source->second;
                    m_resources[name] = descriptor;
                }
            }
            else
            {
                auto factory = m_factories.find(element->name);
                if (factory == m_factories.end())
                    continue;
                std::shared_ptr<IResourceDescriptor> descriptor(
                    factory->second->Create(groupName, name, attributes, parser));
                // If the current element is unchanged, the factory consumed nothing and the loop
                // must advance. For <list><a/></list>, a factory that walks its children ends on
                // the event after </list>, so pastElement becomes true.
                pastElement = parser.AtEnd() || parser.Current() != element;
                // A null descriptor leaves no entry; any same-group entry under this name was
                // already erased above.
                if (descriptor)
                    m_resources[name] = descriptor;
            }
        }

        if (progress)
        {
            progress->SetProgress(parser.GetProgress());
            // A cancel returns before m_loadedGroups is updated, while every resource made so far
            // stays.
            if (progress->IsCancelled())
                return;
        }
    }
    // Only a load that reaches the end of the file marks its group, so IsLoaded stays false after
    // a cancel or a throw.
    m_loadedGroups.insert(groupName);
}

bool ResourceManager::IsLoaded(const wchar_t* group) const
{
    return m_loadedGroups.count(group ? group : L"") != 0;
}

void ResourceManager::Unload(const wchar_t* group)
{
    const std::wstring groupName = group ? group : L"";
    FileSpec spec(FileSpec::DefaultKind, groupName, L".xml");
    // A group whose file cannot be found now keeps its resources even if it was loaded earlier.
    if (!m_fileSystem || !m_fileSystem->Find(spec))
        return;
    // Matching on GetFile also removes aliases from any group whose shared descriptor came from
    // this group.
    std::erase_if(m_resources, [&](const auto& entry) { return entry.second->GetFile() == groupName; });
    m_loadedGroups.erase(groupName);
}

ResourceDescriptor<float>* GetFloatResource(const InternedName& name)
{
    if (ResourceDescriptor<float>* descriptor = FindDescriptor<float>(name))
        return descriptor;
    BRANTLE_LOG("ResourceManager: float resource \"%s\" is not loaded, using 0\n", name.c_str());
    // Built on the first miss and shared by every later miss; it owns its float, so the value it
    // holds is always readable.
    static ResourceDescriptor<float> missing(std::wstring(), InternedName(), AttributeContainer(),
                                             new float(0.0f));
    return &missing;
}
} // namespace Brantle
