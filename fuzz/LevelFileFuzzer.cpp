// Loads any input as a level file beside the game's own settings file: as an
// endless shift when it names the endless settings, else as a career level. A damaged file shows the level's
// error box and leaves the level unloaded; nothing may escape the loaders.
#include "GameLevelLoading.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::string text(reinterpret_cast<const char*>(data), size);
    const bool endless = text.find("EndlessLevelSettings") != std::string::npos;
    FuzzGameFiles().AddFile(L"Fuzz.xml", std::move(text));
    LoadFuzzLevel(endless);
    return 0;
}
