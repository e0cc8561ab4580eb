/*
 * Stores a player profile's records as files in its folder and reads them back with size checks.
 * The account record is 130 bytes: the name as 64 little-endian UTF-16 units, then the current
 * flag at byte 128. Reads go through ReadRecordPart, which zero-fills the buffer and reports how
 * much of the file there was; writes replace files atomically. A process-wide set of held record
 * paths turns saves and deletes of those records into logged no-ops until it is released. An empty
 * folder marks an in-memory profile: its reads miss and its writes do nothing.
 */
#include "Resources/UserAccount.h"

#include "Base/Log.h"
#include "Base/TextConversion.h"
#include "Platform/AtomicFile.h"
#include "Platform/FolderOperations.h"
#include "Platform/PrivateFile.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <set>
#include <system_error>

namespace Brantle
{
namespace
{
using AccountInformation = std::array<std::uint8_t, UserAccount::AccountInformationSize>;
// 64 units of two bytes each, so the name area ends at byte 128, where the current flag sits.
constexpr std::size_t NameUnits = 64;
constexpr std::size_t CurrentOffset = NameUnits * 2;

// The name as UTF-16 units, cut to what the record holds without splitting a
// surrogate pair.
std::u16string RecordName(const std::wstring& name)
{
    std::u16string units = ToUtf16(name);
    if (units.size() > UserAccount::MaxNameLength)
    {
        std::size_t length = UserAccount::MaxNameLength;
        // A high surrogate as the last kept unit would lose its pair at the cut, so it is dropped
        // too: 65 units with a high surrogate at index 62 keep 62.
        if (units[length - 1] >= 0xD800 && units[length - 1] <= 0xDBFF)
            --length;
        units.resize(length);
    }
    return units;
}

bool HasExtension(const std::wstring& key)
{
    std::size_t dot = key.find_last_of(L'.');
    // The dot counts only after the last slash: "a.b/c" has no extension, while "c.xml" has one.
    return dot != std::wstring::npos && key.find_first_of(L"/", dot) == std::wstring::npos;
}

// "<folder>/<key>", plus the extension when the key has none.
std::wstring RecordPathIn(const std::wstring& folder, const std::wstring& key)
{
    std::wstring path = folder;
    // The separator is added only when missing, so "dir/" and "dir" give the same path.
    if (!path.empty() && path.back() != L'/')
        path += L'/';
    path += key;
    if (!HasExtension(key))
        path += UserAccount::RecordExtension;
    return path;
}

// The paths of the held records.
std::set<std::wstring>& HeldRecords()
{
    // Keyed by full path, so holding a key in one profile leaves the same key in another profile
    // free.
    static std::set<std::wstring> held;
    return held;
}
} // namespace

UserAccount::UserAccount(std::wstring folder) : m_folder(std::move(folder))
{
    LoadAccountInformation();
}

UserAccount::UserAccount(std::wstring folder, std::wstring name)
    : m_folder(std::move(folder)), m_name(std::move(name)), m_isNew(true)
{
    Platform::CreatePrivateFolder(ToUtf8(m_folder));
    SaveAccountInformation();
}

UserAccount::UserAccount(InMemoryTag, std::wstring name) : m_name(std::move(name)), m_isNew(true) {}

std::unique_ptr<UserAccount> UserAccount::CreateInMemory(std::wstring name)
{
    return std::unique_ptr<UserAccount>(new UserAccount(InMemoryTag{}, std::move(name)));
}

void UserAccount::LoadAccountInformation()
{
    AccountInformation record{};
    std::size_t count = 0;
    ReadRecordPart(AccountInformationKey, record.data(), record.size(), count);
    // A damaged record keeps the part read: the name is what the next save writes back.
    std::u16string units;
    // Both bytes of a unit must have been read, so a 5-byte file gives two units; a zero unit ends
    // the name early.
    for (std::size_t i = 0; i < NameUnits && 2 * i + 1 < count; ++i)
    {
        char16_t unit = static_cast<char16_t>(record[2 * i] | (record[2 * i + 1] << 8));
        if (unit == 0)
            break;
        units.push_back(unit);
    }
    m_name = FromUtf16(units);
    // The flag counts only when byte 128 was read; a file of 128 bytes or fewer reads as not
    // current.
    m_current = count > CurrentOffset && record[CurrentOffset] != 0;
    // A profile always has a name: without a readable one it takes its folder's.
    if (m_name.empty())
    {
        const std::size_t slash = m_folder.find_last_of(L'/');
        // A folder path without a slash is used whole as the name.
        m_name = slash == std::wstring::npos ? m_folder : m_folder.substr(slash + 1);
        BRANTLE_LOG("UserAccount: the profile in \"%s\" has lost its name; it is called \"%s\"\n",
                    ToUtf8(m_folder).c_str(), ToUtf8(m_name).c_str());
    }
}

bool UserAccount::SaveAccountInformation()
{
    if (IsInMemory())
        return true;
    // Zeroed so the units after the name and byte 129 are written as zero; since RecordName keeps
    // at most 63 units, at least one zero unit ends the name.
    AccountInformation record{};
    const std::u16string units = RecordName(m_name);
    for (std::size_t i = 0; i < units.size(); ++i)
    {
        record[2 * i] = static_cast<std::uint8_t>(units[i] & 0xFF);
        record[2 * i + 1] = static_cast<std::uint8_t>(units[i] >> 8);
    }
    record[CurrentOffset] = m_current ? 1 : 0;
    return WriteRecord(AccountInformationKey, &record,
                       "the profile's name and whether it is chosen are not saved");
}

std::wstring UserAccount::GetRecordPath(const std::wstring& key) const
{
    if (IsInMemory())
        return {};
    return RecordPathIn(m_folder, key);
}

FileSpec UserAccount::GetRecordFileSpec(const std::wstring& key) const
{
    // Passes RecordExtension whatever the key, whereas GetRecordPath adds it only to keys without
    // an extension.
    return FileSpec(3, m_folder, key, RecordExtension);
}

bool UserAccount::HasRecord(const std::wstring& key) const
{
    return !IsInMemory() && Platform::IsRegularFile(ToUtf8(GetRecordPath(key)));
}

bool UserAccount::DeleteRecord(const std::wstring& key, const char* lost)
{
    // A held record counts as removed: the call returns true and the file stays.
    if (IsInMemory() || LeaveHeldRecord(key))
        return true;
    const std::string path = ToUtf8(GetRecordPath(key));
    std::error_code error;
    if (Platform::RemoveFile(path, error))
        return true;
    BRANTLE_LOG("UserAccount: could not remove record \"%s\" (%s): %s\n", path.c_str(),
                error.message().c_str(), lost);
    return false;
}

void UserAccount::HoldRecord(const std::wstring& folder, const std::wstring& key)
{
    HeldRecords().insert(RecordPathIn(folder, key));
}

bool UserAccount::IsRecordHeld(const std::wstring& folder, const std::wstring& key)
{
    return HeldRecords().count(RecordPathIn(folder, key)) != 0;
}

void UserAccount::ReleaseHeldRecords()
{
    HeldRecords().clear();
}

bool UserAccount::LeaveHeldRecord(const std::wstring& key) const
{
    // The held set is keyed by the path RecordPathIn builds, so HoldRecord must have been given
    // exactly this profile's folder string.
    if (!IsRecordHeld(m_folder, key))
        return false;
    BRANTLE_LOG("UserAccount: record \"%s\" is damaged and could not be set aside; left as it is\n",
                ToUtf8(GetRecordPath(key)).c_str());
    return true;
}

UserAccount::RecordState UserAccount::ReadRecordPart(const std::wstring& key, void* data, std::size_t size,
                                                     std::size_t& count) const
{
    // Zeroing first gives the caller defined bytes on every return path, including missing and
    // unreadable files.
    std::memset(data, 0, size);
    count = 0;
    if (IsInMemory())
        return RecordState::Missing;
    const std::string path = ToUtf8(GetRecordPath(key));
    // One byte more than the record tells a long file from an exact one.
    std::string bytes;
    // Reads at most size + 1 bytes: for a 130-byte record, 131 bytes read means the file is
    // longer, 130 means exact, fewer means short.
    switch (Platform::ReadPrivateFile(path, size + 1, bytes))
    {
    case Platform::ReadFileResult::Missing:
        return RecordState::Missing;
    case Platform::ReadFileResult::Failed:
        BRANTLE_LOG("UserAccount: record \"%s\" is not a regular file or cannot be read\n", path.c_str());
        return RecordState::Unreadable;
    case Platform::ReadFileResult::Read:
        break;
    }
    // A longer file gives only size bytes; count tells the caller how many bytes hold real data.
    count = std::min(bytes.size(), size);
    std::memcpy(data, bytes.data(), count);
    if (bytes.size() == size)
        return RecordState::Read;
    BRANTLE_LOG("UserAccount: record \"%s\" is damaged: %s %zu bytes\n", path.c_str(),
                bytes.size() > size ? "longer than" : "shorter than", size);
    return RecordState::WrongSize;
}

bool UserAccount::ReadRecordBytes(const std::wstring& key, void* data, std::size_t size) const
{
    std::size_t count = 0;
    if (ReadRecordPart(key, data, size, count) == RecordState::Read)
        return true;
    // Part of a raw value is no value: the caller gets its defaults.
    std::memset(data, 0, size);
    return false;
}

bool UserAccount::WriteRecordBytes(const std::wstring& key, const void* data, std::size_t size,
                                   const char* lost) const
{
    // Unlike SaveAccountInformation and DeleteRecord, which report success for an in-memory
    // profile, this returns false.
    if (IsInMemory())
        return false;
    const std::string path = ToUtf8(GetRecordPath(key));
    std::error_code error;
    if (Platform::WriteFileAtomically(path, data, size, error))
        return true;
    BRANTLE_LOG("UserAccount: could not save record \"%s\" (%s): %s\n", path.c_str(), error.message().c_str(),
                lost);
    return false;
}

bool UserAccount::DeleteFolder()
{
    if (IsInMemory())
        return true;
    const std::string folder = ToUtf8(m_folder);
    const std::string trash = folder + ".deleted";
    std::error_code error;
    // Clears a leftover from an earlier failed delete so the rename can take its name; errors here
    // are ignored.
    Platform::RemoveFolderTree(trash, error);
    // If the rename fails, the tree is removed in place, and a half-removed folder then still has
    // a profile name.
    const bool renamed = std::rename(folder.c_str(), trash.c_str()) == 0;
    const std::string& doomed = renamed ? trash : folder;
    if (Platform::RemoveFolderTree(doomed, error))
        return true;
    // Out of the profile pattern, what is left is removed at the next start.
    BRANTLE_LOG("UserAccount: could not remove the profile folder \"%s\" (%s): %s\n", doomed.c_str(),
                error.message().c_str(),
                renamed ? "what is left of it is removed at the next start"
                        : "what is left of the profile stays");
    return false;
}
} // namespace Brantle
