// Reads any bytes as a profile's "LevelData" record over the game's own
// progression. Nothing may leave the reader; a record it does not take whole
// is set aside with exactly its bytes and fresh progress is written, and
// whatever the manager then holds saves as a record that reads back without
// being set aside.
#include "ProfileRecords.h"

#include <cstddef>
#include <cstdint>

using namespace Quillbeck;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const std::filesystem::path record = WriteFuzzRecord(LevelManager::RecordName, bytes);
    const std::wstring folder = FuzzProfileFolder().wstring();
    LevelManager* manager = LevelManager::Instance();
    manager->ReadStatus(folder, LevelManager::RecordName);
    const std::filesystem::path setAside = record.string() + ".bad";
    if (std::filesystem::exists(setAside))
    {
        if (ReadWholeFile(setAside) != bytes || !std::filesystem::exists(record))
            __builtin_trap(); // set aside without its bytes, or no fresh progress
        std::filesystem::remove(setAside);
    }
    manager->WriteStatus(folder, LevelManager::RecordName);
    const std::string written = ReadWholeFile(record);
    manager->ReadStatus(folder, LevelManager::RecordName);
    if (std::filesystem::exists(setAside))
        __builtin_trap(); // the manager's own record was taken for damaged
    manager->WriteStatus(folder, LevelManager::RecordName);
    if (ReadWholeFile(record) != written)
        __builtin_trap();
    return 0;
}
