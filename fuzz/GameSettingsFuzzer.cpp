// Loads any input but its first byte as the game settings file, under a
// career level or (first byte odd) an endless shift of the game's own data. A
// damaged file shows the level's error box and leaves the level unloaded;
// nothing may escape the loaders.
#include "GameLevelLoading.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const std::string career = ReadDataFile("levels/Fashion01.xml");
    static const std::string endless = ReadDataFile("levels/FashionEndless.xml");
    if (size == 0)
        return 0;
    const bool endlessLevel = data[0] & 1;
    Brantle::Testing::MemoryFileSystem& files = FuzzGameFiles();
    files.AddFile(L"GameSettings.xml", std::string(reinterpret_cast<const char*>(data + 1), size - 1));
    files.AddFile(L"Fuzz.xml", endlessLevel ? endless : career);
    LoadFuzzLevel(endlessLevel);
    return 0;
}
