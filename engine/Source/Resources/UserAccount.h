// One player profile: a folder of its own under the user-data folder ("USR", a
// hexadecimal number, ".TMP"), a name, a current mark, and records, each one
// file "<key>.uad" in the folder.
//
// Records are either raw fixed-size values (ReadRecord / WriteRecord) or XML
// documents written and read by the game's XML layer (SaveRecordFile /
// LoadRecordFile). Every write replaces the file atomically, so a crash leaves
// the old or the new record, never a cut one. Nothing here throws for a missing,
// damaged or unwritable record: reads fall back to zero bytes (the record's
// defaults), failed writes and removals are logged with the file, the
// system's reason and what the caller says is not kept. A record that is not a regular file (a
// pipe or device planted under its name) is never opened for reading in a way
// that could block: it is logged and reads as missing.
//
// An in-memory profile (CreateInMemory) stands in when no profile folder can be
// made: it has no folder, its records read as missing and writes are dropped.
//
// UI thread only.
#pragma once

#include "Platform/FileSpec.h"

#include <cstddef>
#include <memory>
#include <string>
#include <type_traits>

namespace Brantle
{
class UserAccount
{
public:
    // A name fits the account record when it has at most this many UTF-16 units.
    static constexpr std::size_t MaxNameLength = 63;
    static constexpr std::size_t AccountInformationSize = 130;
    static constexpr const wchar_t* AccountInformationKey = L"AccountInformation";
    static constexpr const wchar_t* RecordExtension = L".uad";

    // A profile found on disk: reads its "AccountInformation" record (a folder
    // without one gives an empty name, not current). IsNew is false.
    explicit UserAccount(std::wstring folder);
    // A new profile: creates the folder (mode 0700) when missing and writes the
    // record with current 0. IsNew is true.
    UserAccount(std::wstring folder, std::wstring name);
    // A profile that lives in memory only and is never saved.
    static std::unique_ptr<UserAccount> CreateInMemory(std::wstring name);

    UserAccount(const UserAccount&) = delete;
    UserAccount& operator=(const UserAccount&) = delete;

    // The absolute profile folder; empty for an in-memory profile.
    const std::wstring& GetFolder() const { return m_folder; }
    const std::wstring& GetName() const { return m_name; }
    bool IsCurrent() const { return m_current; }
    // Created in this run.
    bool IsNew() const { return m_isNew; }
    bool IsInMemory() const { return m_folder.empty(); }

    // Memory only; SaveAccountInformation stores them. A name is cut to
    // MaxNameLength units when saved (the account functions refuse longer ones).
    void SetName(std::wstring name) { m_name = std::move(name); }
    void SetCurrent(bool current) { m_current = current; }

    // Reads name and current mark from the record. A missing record leaves an
    // empty name, not current. A damaged one (wrong size, logged) keeps what
    // the part read holds, so that saving it again never erases the name; when
    // that gives no name, or the record cannot be read at all, the profile is
    // named after its folder.
    void LoadAccountInformation();
    // Writes name and current mark: 64 UTF-16LE units (the name, then zeros),
    // the current flag byte, a zero byte. False (and logged) when not written.
    bool SaveAccountInformation();

    // "<folder>/<key>", plus ".uad" when the key has no extension of its own.
    // Empty for an in-memory profile.
    std::wstring GetRecordPath(const std::wstring& key) const;
    // The request that finds the XML record key through the file system
    // (kind 3, the profile folder, the key, ".uad").
    FileSpec GetRecordFileSpec(const std::wstring& key) const;

    bool HasRecord(const std::wstring& key) const;
    // Removes the record; nothing for a held record (below). True when no
    // record is left. A record that could not be removed is logged with why
    // and lost, what follows from it ("the run may be offered again").
    bool DeleteRecord(const std::wstring& key, const char* lost);

    // A record its reader found damaged and could not set aside holds the
    // only copy of its bytes: the reader holds it (by the profile folder and
    // key it was given), and until the profiles are read again
    // (InitUserAccounts, ShutdownUserAccounts) SaveRecordFile and DeleteRecord
    // leave it as it is (logged each time). The player's progress of that
    // session is then kept in memory only.
    static void HoldRecord(const std::wstring& folder, const std::wstring& key);
    static bool IsRecordHeld(const std::wstring& folder, const std::wstring& key);
    static void ReleaseHeldRecords();

    // Fills *value from the record key. A record that is missing, not a regular
    // file (logged) or whose size is not exactly sizeof(T) (logged) reads as
    // all zero bytes.
    template <class T> void ReadRecord(const std::wstring& key, T* value) const
    {
        static_assert(std::is_trivially_copyable_v<T>, "records are raw bytes");
        ReadRecordBytes(key, value, sizeof(T));
    }
    // Replaces the record key with the sizeof(T) bytes of *value. False when
    // it could not be written, logged with why and lost, what the record
    // holds ("the sound settings are not saved"); the old record then stays.
    template <class T> bool WriteRecord(const std::wstring& key, const T* value, const char* lost) const
    {
        static_assert(std::is_trivially_copyable_v<T>, "records are raw bytes");
        return WriteRecordBytes(key, value, sizeof(T), lost);
    }
    // The untyped forms: true when exactly size bytes were read / written.
    bool ReadRecordBytes(const std::wstring& key, void* data, std::size_t size) const;
    bool WriteRecordBytes(const std::wstring& key, const void* data, std::size_t size,
                          const char* lost) const;

    // XML records. The game's XML layer supplies, for each record type T, two
    // functions found by argument-dependent lookup in T's namespace:
    //   void SaveStatus(const std::wstring& folder, const std::wstring& key, T& object);
    //   void LoadStatus(const std::wstring& folder, const std::wstring& key, T& object);
    // SaveStatus writes the file GetRecordPath(key) (atomically, through
    // Platform::WriteFileAtomically); LoadStatus reads GetRecordFileSpec(key).
    // Whatever they throw passes through. An in-memory profile saves nothing,
    // nor does a held record (HoldRecord), and a missing record is not loaded (the
    // object keeps its defaults).
    template <class T> void SaveRecordFile(const std::wstring& key, T& object) const
    {
        if (!IsInMemory() && !LeaveHeldRecord(key))
            SaveStatus(m_folder, key, object);
    }
    // True when the record existed and was loaded.
    template <class T> bool LoadRecordFile(const std::wstring& key, T& object) const
    {
        if (!HasRecord(key))
            return false;
        LoadStatus(m_folder, key, object);
        return true;
    }

    // Removes the profile folder with everything in it. The folder is first
    // renamed out of the profile pattern, so a removal that stops half-way can
    // never bring the profile back. False when something could not be removed.
    bool DeleteFolder();

private:
    struct InMemoryTag
    {
    };
    // True (logged) when key is held: the write or removal is left out.
    bool LeaveHeldRecord(const std::wstring& key) const;
    UserAccount(InMemoryTag, std::wstring name);

    enum class RecordState
    {
        Read,       // exactly size bytes
        Missing,    // no file, or an in-memory profile
        WrongSize,  // shorter or longer than size (logged)
        Unreadable, // not a regular file, or it could not be read (logged)
    };
    // Zeroes the size bytes at data, then fills them with as much of the
    // record as there is (the first size bytes of a longer one); count says
    // how many were filled.
    RecordState ReadRecordPart(const std::wstring& key, void* data, std::size_t size,
                               std::size_t& count) const;

    std::wstring m_folder;
    std::wstring m_name;
    bool m_current = false;
    bool m_isNew = false;
};
} // namespace Brantle
