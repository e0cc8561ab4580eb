// Loads any input as a resource group with the value and array factories,
// looks up what it made and unloads it again. Only the documented errors
// (xml_error, the name conflict's engine_error) may leave Load.
#include "Base/InternedName.h"
#include "Base/Log.h"
#include "Base/XMLParser.h"
#include "Resources/IResourceLoadProgress.h"
#include "Resources/ResourceManager.h"
#include "Resources/ResourcePtr.h"
#include "Resources/ValueResourceFactories.h"
#include "Support/MemoryFileSystem.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

using namespace Brantle;

namespace
{
class CheckingProgress : public IResourceLoadProgress
{
public:
    void SetProgress(float fraction) override
    {
        if (!(fraction >= m_last && fraction < 1.0f))
            __builtin_trap(); // progress only grows and 1.0 is never reported
        m_last = fraction;
    }
    bool IsCancelled() override { return false; }

private:
    float m_last = 0.0f;
};
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // Missing groups and floats are logged; a log file is of no use here.
    Log::Close();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Testing::MemoryFileSystem files;
    // A fixed group loads first, so that aliases and conflicts have something to meet.
    files.AddFile(L"Base.xml",
                  "<r><int name=\"Shared\" value=\"1\"/><floatarray name=\"List\"><f value=\"2\"/>"
                  "</floatarray></r>");
    files.AddFile(L"Fuzz.xml", std::string(reinterpret_cast<const char*>(data), size));

    ResourceManager* manager = ResourceManager::Instance();
    manager->SetFileSystem(&files);
    RegisterValueResourceFactories(*manager);
    manager->Load(L"Base", nullptr);
    CheckingProgress progress;
    try
    {
        manager->Load(L"Fuzz", &progress);
    }
    catch (const engine_error&)
    {
    }
    for (const char* name : {"Shared", "List", "a", "x", "Name"})
    {
        ResourcePtr<int> number(name);
        ResourcePtr<std::vector<float>> list(name);
        if (number && list)
            __builtin_trap(); // one name, one type
        (void)GetFloatResource(name);
    }
    manager->Unload(L"Fuzz");
    manager->Unload(L"Base");
    if (files.GetOpenStreams() != 0)
        __builtin_trap();
    ResourceManager::Destroy();
    // Names made from random input would otherwise pile up run after run.
    InternedNameTable::Destroy();
    return 0;
}
