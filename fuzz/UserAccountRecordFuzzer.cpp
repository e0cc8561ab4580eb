// Feeds any bytes to a profile's records: the account record (name and
// current mark) and a raw settings record. Reading must never pass the
// record's fields, a damaged account record must never lose the profile's
// name, and what a profile saves must read back the same.
#include "Base/TextConversion.h"
#include "Resources/UserAccount.h"
#include "SaveFolder.h"

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>

using namespace Brantle;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const std::filesystem::path folder = FuzzSaveFolder() / "USR1.TMP";
    std::filesystem::create_directories(folder);
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    std::ofstream(folder / "AccountInformation.uad", std::ios::binary | std::ios::trunc) << bytes;
    std::ofstream(folder / "BASSSoundManager.uad", std::ios::binary | std::ios::trunc) << bytes;

    UserAccount found(folder.wstring());
    if (found.GetName().size() > 64)
        __builtin_trap();
    // A record of the wrong size keeps the part read; when that holds no name,
    // the profile is named after its folder, never left nameless.
    if (size != UserAccount::AccountInformationSize && found.GetName().empty())
        __builtin_trap();
    if (found.IsCurrent() != (size > 128 && data[128] != 0))
        __builtin_trap();

    std::uint8_t settings[20];
    found.ReadRecord(L"BASSSoundManager", &settings);
    for (std::size_t i = 0; i < sizeof settings; ++i)
        if (settings[i] != (size == sizeof settings ? data[i] : 0))
            __builtin_trap();

    // Whatever was read saves as a well-formed record that reads back alike
    // (a 64-unit name from a damaged record is cut to 63 units).
    if (!found.SaveAccountInformation())
        __builtin_trap();
    if (std::filesystem::file_size(folder / "AccountInformation.uad") != UserAccount::AccountInformationSize)
        __builtin_trap();
    UserAccount reloaded(folder.wstring());
    if (reloaded.IsCurrent() != found.IsCurrent())
        __builtin_trap();
    const std::wstring& name = found.GetName();
    const std::wstring& saved = reloaded.GetName();
    if (saved.size() > name.size() || name.compare(0, saved.size(), saved) != 0)
        __builtin_trap();
    if (ToUtf16(name).size() <= UserAccount::MaxNameLength && saved != name)
        __builtin_trap();
    return 0;
}
