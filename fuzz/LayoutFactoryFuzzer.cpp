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
#include "ResourceGroupInput.h"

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
    ResourceGroupInput input(data, size);
    input.manager->RegisterFactory(L"layout", new LayoutResourceFactory);
    input.Load();
    FuzzScreen screen;
    CurrentModeScope current(&screen);
    // The layouts the input names, found by their start tags' first attribute.
    std::vector<std::string> names = {"L"};
    const std::string tag = "<layout name=\"";
    for (std::size_t at = input.text.find(tag); at != std::string::npos && names.size() < 16;
         at = input.text.find(tag, at + 1))
    {
        const std::size_t start = at + tag.size();
        const std::size_t end = input.text.find('"', start);
        if (end != std::string::npos)
            names.push_back(input.text.substr(start, end - start));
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
    return 0;
}
