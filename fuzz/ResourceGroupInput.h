// A fuzz input as the resource group "Fuzz" of an in-memory file system, with
// the value and array factories registered. At the end the groups loaded are
// unloaded again, latest first, no file may be left open, and the resource
// manager and the names the input made go, so that nothing piles up from run
// to run.
#pragma once

#include "Base/EngineError.h"
#include "Base/InternedName.h"
#include "Resources/IResourceLoadProgress.h"
#include "Resources/ResourceManager.h"
#include "Resources/ValueResourceFactories.h"
#include "Support/MemoryFileSystem.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class ResourceGroupInput
{
public:
    ResourceGroupInput(const std::uint8_t* data, std::size_t size)
        : text(reinterpret_cast<const char*>(data), size)
    {
        files.AddFile(L"Fuzz.xml", text);
        manager->SetFileSystem(&files);
        Brantle::RegisterValueResourceFactories(*manager);
    }
    ~ResourceGroupInput()
    {
        for (auto group = m_loaded.rbegin(); group != m_loaded.rend(); ++group)
            manager->Unload(group->c_str());
        if (files.GetOpenStreams() != 0)
            __builtin_trap();
        Brantle::ResourceManager::Destroy();
        Brantle::InternedNameTable::Destroy();
    }
    ResourceGroupInput(const ResourceGroupInput&) = delete;
    ResourceGroupInput& operator=(const ResourceGroupInput&) = delete;

    // Loads a fixed group (it must load).
    void LoadFixed(const wchar_t* group)
    {
        m_loaded.push_back(group);
        manager->Load(group, nullptr);
    }
    // Loads the input; its documented errors (xml_error, engine_error) may end the load.
    void Load(Brantle::IResourceLoadProgress* progress = nullptr)
    {
        m_loaded.push_back(L"Fuzz");
        try
        {
            manager->Load(L"Fuzz", progress);
        }
        catch (const Brantle::engine_error&)
        {
        }
    }

    const std::string text;
    Brantle::Testing::MemoryFileSystem files;
    Brantle::ResourceManager* const manager = Brantle::ResourceManager::Instance();

private:
    std::vector<std::wstring> m_loaded;
};
