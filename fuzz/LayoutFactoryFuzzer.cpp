// Loads any input as a resource group with the layout factory beside the
// value and array factories, builds every layout it made in a screen and
// removes the objects again. Only the documented errors may leave Load
// (xml_error, engine_error) and CreateObjects (engine_error: a resource the
// layout names is missing); what was built before such an error is removed
// with the rest.
#include "Base/EngineError.h"
#include "Base/InternedName.h"
#include "Base/Log.h"
#include "Framework/ApplicationMode.h"
#include "Framework/Controls/Layout.h"
#include "Framework/Controls/LayoutResourceFactory.h"
#include "Framework/CurrentModeScope.h"
#include "Resources/ResourceManager.h"
#include "Resources/ValueResourceFactories.h"
#include "Support/MemoryFileSystem.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

using namespace Brantle;

namespace
{
class FuzzScreen : public ApplicationMode
{
public:
    FuzzScreen() : ApplicationMode(ModeDrawKind::Opaque) {}
};
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    Log::Close();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Testing::MemoryFileSystem files;
    files.AddFile(L"Fuzz.xml", std::string(reinterpret_cast<const char*>(data), size));
    ResourceManager* manager = ResourceManager::Instance();
    manager->SetFileSystem(&files);
    RegisterValueResourceFactories(*manager);
    manager->RegisterFactory(L"layout", new LayoutResourceFactory);
    try
    {
        manager->Load(L"Fuzz", nullptr);
    }
    catch (const engine_error&)
    {
    }
    {
        FuzzScreen screen;
        CurrentModeScope current(&screen);
        // The layouts the input names, found by their start tags' first attribute.
        std::vector<std::string> names = {"L"};
        const std::string text(reinterpret_cast<const char*>(data), size);
        const std::string tag = "<layout name=\"";
        for (std::size_t at = text.find(tag); at != std::string::npos && names.size() < 16;
             at = text.find(tag, at + 1))
        {
            const std::size_t start = at + tag.size();
            const std::size_t end = text.find('"', start);
            if (end != std::string::npos)
                names.push_back(text.substr(start, end - start));
        }
        for (const std::string& name : names)
        {
            Layout* layout = nullptr;
            try
            {
                layout = Layout::Get(InternedName(name.c_str()));
                for (std::size_t i = 0; i < layout->GetEntryCount(); ++i)
                    (void)layout->GetEntry(i);
                layout->CreateObjects();
            }
            catch (const engine_error&)
            {
            }
            if (layout)
                layout->DestroyObjects();
        }
        screen.Update(0.02f);
    }
    manager->Unload(L"Fuzz");
    if (files.GetOpenStreams() != 0)
        __builtin_trap();
    ResourceManager::Destroy();
    InternedNameTable::Destroy();
    return 0;
}
