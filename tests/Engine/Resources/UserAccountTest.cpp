/*
 * Tests UserAccount's per-profile record store, where each record is a file under the profile
 * folder, normally named key plus ".uad". The tests round-trip raw records and make saves and
 * removals fail. They do this with folders placed where files are expected, with a read-only
 * profile folder and with the injected atomic-write faults, then check the log lines and that the
 * previous file survives. They also pin the AccountInformation byte layout and the record paths.
 * Finally they check that XML records go through the SaveStatus and LoadStatus functions declared
 * beside the state's type.
 */
#include "Resources/UserAccount.h"

#include "Base/Log.h"
#include "Base/TextConversion.h"
#include "Engine/Resources/SaveFolderFixture.h"
#include "Platform/AtomicFile.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <unistd.h>

using namespace Brantle;
namespace fs = std::filesystem;

namespace
{
// A stand-in for a raw record such as the sound settings.
struct Settings
{
    // Five int32 values make a 20-byte record, so the size check proves that the raw bytes of the
    // struct are written and nothing more.
    std::int32_t values[5];
};

class UserAccountTest : public SaveFolderFixture
{
protected:
    void SetUp() override
    {
        SaveFolderFixture::SetUp();
        // Ann is the name the later tests expect the account record on disk to hold.
        m_account = std::make_unique<UserAccount>(Path("USR1.TMP").wstring(), L"Ann");
    }
    // Matches the path GetRecordPath gives for a key without an extension, as RecordPaths checks.
    fs::path RecordFile(const std::string& key) const { return Path("USR1.TMP") / (key + ".uad"); }

    std::unique_ptr<UserAccount> m_account;
};
} // namespace

TEST_F(UserAccountTest, RawRecordsRoundTrip)
{
    const Settings saved{{1, -2, 3, 400000, 5}};
    EXPECT_FALSE(m_account->HasRecord(L"BASSSoundManager"));
    // The last argument is the text the log reports as lost if the save fails.
    EXPECT_TRUE(m_account->WriteRecord(L"BASSSoundManager", &saved, "the sound settings are not saved"));
    EXPECT_TRUE(m_account->HasRecord(L"BASSSoundManager"));
    EXPECT_EQ(fs::file_size(RecordFile("BASSSoundManager")), sizeof(Settings));
    EXPECT_FALSE(fs::exists(RecordFile("BASSSoundManager").string() + ".tmp"));

    // Every field starts at 9, so the read must overwrite each one to pass.
    Settings loaded{{9, 9, 9, 9, 9}};
    m_account->ReadRecord(L"BASSSoundManager", &loaded);
    EXPECT_EQ(std::memcmp(&loaded, &saved, sizeof saved), 0);

    EXPECT_TRUE(m_account->DeleteRecord(L"BASSSoundManager", "the sound settings stay"));
    EXPECT_FALSE(m_account->HasRecord(L"BASSSoundManager"));
    // Reading a record that no longer exists zeroes the whole buffer rather than leaving the old
    // values.
    m_account->ReadRecord(L"BASSSoundManager", &loaded);
    const Settings zero{};
    EXPECT_EQ(std::memcmp(&loaded, &zero, sizeof loaded), 0);
}

// A save or removal the disk refuses is logged with the record's file, the
// system's reason and what the caller says is lost; once the disk takes
// writes again, the next start reads what was saved then.
TEST_F(UserAccountTest, RefusedSavesAndRemovalsSayWhyAndWhatIsLost)
{
    const fs::path folder = Path("USR1.TMP");
    const std::string record = RecordFile("Brantle_Window").string();
    struct Case
    {
        const char* name;
        // chmod does not refuse root, so the case is left out under root.
        bool refusedOnlyToUsers;
        std::function<void()> refuse, undo;
        const char* reason;
        bool removalRefused;
    };
    // Each case follows a good save. A folder at the ".tmp" name blocks only the save. A non-empty
    // folder at the record's own name, or a profile folder without write permission, blocks the
    // removal as well.
    const Case cases[] = {
        {"a folder at the temporary name", false, [&] { fs::create_directory(record + ".tmp"); },
         [&] { fs::remove(record + ".tmp"); }, "Is a directory", false},
        {"a folder at the record's name", false,
         [&]
         {
             // The record saved at the start of the loop must go first; a folder cannot be created
             // where the file stands.
             fs::remove(record);
             fs::create_directories(record + "/inside");
         },
         [&] { fs::remove_all(record); }, "Is a directory", true},
        {"a read-only profile folder", true,
         [&] { fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec); },
         [&] { fs::permissions(folder, fs::perms::owner_all); }, "Permission denied", true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        if (c.refusedOnlyToUsers && geteuid() == 0)
            continue;
        const std::int32_t kept = 1;
        // Each case starts from an existing record holding 1, so a refused save is checked against
        // real data.
        ASSERT_TRUE(m_account->WriteRecord(L"Brantle_Window", &kept, "the display is not saved"));
        c.refuse();
        {
            Log::Capture log;
            const std::int32_t lost = 2;
            EXPECT_FALSE(m_account->WriteRecord(L"Brantle_Window", &lost, "the display is not saved"));
            EXPECT_TRUE(log.Contains("UserAccount: could not save record \"" + record + "\" (" + c.reason +
                                     "): the display is not saved\n"))
                << log.Text();
            // Removal succeeds only in the first case, where the record is still a plain file.
            EXPECT_EQ(m_account->DeleteRecord(L"Brantle_Window", "the display stays"), !c.removalRefused);
            EXPECT_EQ(log.Contains("UserAccount: could not remove record \"" + record + "\" (" + c.reason +
                                   "): the display stays\n"),
                      c.removalRefused)
                << log.Text();
        }
        c.undo();

        // The next start reads what the disk kept.
        const std::int32_t later = 3;
        // After undo the disk takes writes again; in the first case the record was deleted above,
        // so this save creates it anew.
        EXPECT_TRUE(m_account->WriteRecord(L"Brantle_Window", &later, "the display is not saved"));
        // A second account built from the folder alone reads the disk, not the first object's
        // memory.
        UserAccount restarted(folder.wstring());
        std::int32_t loaded = 0;
        restarted.ReadRecord(L"Brantle_Window", &loaded);
        EXPECT_EQ(loaded, later);
    }
}

TEST_F(UserAccountTest, RecordOfTheWrongSizeReadsAsMissing)
{
    // None of these sizes is the 4 bytes of an int32, so each is treated as missing: the buffer is
    // zeroed and a line is logged.
    for (std::size_t size : {0u, 3u, 5u, 130u})
    {
        SCOPED_TRACE(size);
        WriteBytes(RecordFile("Brantle_Window"), std::string(size, '\x01'));
        std::int32_t fullScreen = 77;
        Log::Capture log;
        m_account->ReadRecord(L"Brantle_Window", &fullScreen);
        EXPECT_EQ(fullScreen, 0);
        EXPECT_TRUE(log.Contains("UserAccount: record \"")) << log.Text();
        EXPECT_TRUE(log.Contains("Brantle_Window.uad\" is ")) << log.Text();
    }
    // The account record keeps the part read, so that it is not saved back nameless.
    std::string cut(129, '\0');
    // Ann in UTF-16LE is six bytes. The record is 129 bytes, one short of the full layout, with
    // the current flag set to 1 at byte 128.
    cut.replace(0, 6, std::string("A\0n\0n\0", 6));
    cut[128] = 1;
    WriteBytes(RecordFile("AccountInformation"), cut);
    UserAccount found(Path("USR1.TMP").wstring());
    EXPECT_EQ(found.GetName(), L"Ann");
    EXPECT_TRUE(found.IsCurrent());
}

TEST_F(UserAccountTest, InterruptedSaveKeepsThePreviousRecord)
{
    const std::int32_t before = 1;
    ASSERT_TRUE(m_account->WriteRecord(L"Brantle_Window", &before, "the display is not saved"));
    const std::string accountBefore = ReadBytes(RecordFile("AccountInformation"));

    // Both faults stop the atomic write partway through, and each must leave the previous record
    // file untouched.
    for (auto fault : {Platform::AtomicWriteFault::HalfWritten, Platform::AtomicWriteFault::BeforeRename})
    {
        SCOPED_TRACE(static_cast<int>(fault));
        Platform::SetAtomicWriteFault(fault);
        const std::int32_t after = 0x12345678;
        Log::Capture log;
        EXPECT_FALSE(m_account->WriteRecord(L"Brantle_Window", &after, "the display is not saved"));
        // The name and flag change only in memory, because SaveAccountInformation fails under the
        // same fault.
        m_account->SetName(L"Somebody else");
        m_account->SetCurrent(true);
        EXPECT_FALSE(m_account->SaveAccountInformation());
        // The fault is cleared before the reads, so the checks and the reload below see the disk
        // as the crash left it.
        Platform::SetAtomicWriteFault(Platform::AtomicWriteFault::None);
        EXPECT_TRUE(log.Contains("UserAccount: could not save record \"")) << log.Text();

        // The crash left its temporary file; the records themselves are the old ones.
        EXPECT_TRUE(fs::exists(RecordFile("Brantle_Window").string() + ".tmp"));
        std::int32_t loaded = -1;
        m_account->ReadRecord(L"Brantle_Window", &loaded);
        EXPECT_EQ(loaded, before);
        EXPECT_EQ(ReadBytes(RecordFile("AccountInformation")), accountBefore);
        UserAccount reloaded(Path("USR1.TMP").wstring());
        EXPECT_EQ(reloaded.GetName(), L"Ann");
        // The account record on disk still holds the flag from before the fault, which was false.
        EXPECT_FALSE(reloaded.IsCurrent());
        // The in-memory state is restored so the next fault starts from the same account.
        m_account->SetName(L"Ann");
        m_account->SetCurrent(false);
    }

    // The next save goes through over the leftover temporary file.
    const std::int32_t last = 3;
    EXPECT_TRUE(m_account->WriteRecord(L"Brantle_Window", &last, "the display is not saved"));
    std::int32_t loaded = 0;
    m_account->ReadRecord(L"Brantle_Window", &loaded);
    EXPECT_EQ(loaded, last);
}

TEST_F(UserAccountTest, AccountRecordLayout)
{
    // The name field is 64 units: a damaged record without a terminating zero
    // reads 64 units and no further.
    std::string record(130, '\0');
    for (int i = 0; i < 64; ++i)
        record[2 * i] = 'a';
    record[128] = 1;
    // A non-zero reserved byte does not stop the record from being read.
    record[129] = 'z';
    WriteBytes(RecordFile("AccountInformation"), record);
    UserAccount found(Path("USR1.TMP").wstring());
    EXPECT_EQ(found.GetName(), std::wstring(64, L'a'));
    EXPECT_TRUE(found.IsCurrent());

    // Saving writes at most 63 units and a zero reserved byte.
    EXPECT_TRUE(found.SaveAccountInformation());
    std::string saved = ReadBytes(RecordFile("AccountInformation"));
    ASSERT_EQ(saved.size(), 130u);
    // Bytes 124 to 129 are unit 62 ('a'), unit 63 as the terminating zero, the flag (1) and the
    // reserved byte (0). So a 64-unit name is saved as 63 units.
    EXPECT_EQ(saved.substr(124, 6), std::string("a\0\0\0\x01\0", 6));

    // UTF-16LE, characters outside the basic plane as surrogate pairs.
    found.SetName(L"\u00e9\U0001F600");
    found.SetCurrent(false);
    EXPECT_TRUE(found.SaveAccountInformation());
    saved = ReadBytes(RecordFile("AccountInformation"));
    // U+00E9 is stored as E9 00, and U+1F600 as the little-endian surrogate pair D83D DE00,
    // followed by the terminating zero.
    EXPECT_EQ(saved.substr(0, 8), std::string("\xe9\x00\x3d\xd8\x00\xde\0\0", 8));
    EXPECT_EQ(saved[128], 0);
    EXPECT_EQ(UserAccount(Path("USR1.TMP").wstring()).GetName(), L"\u00e9\U0001F600");
}

TEST_F(UserAccountTest, RecordPaths)
{
    const std::wstring folder = Path("USR1.TMP").wstring();
    EXPECT_EQ(m_account->GetRecordPath(L"CursorData"), folder + L"/CursorData.uad");
    // A key that already has an extension is used as the file name unchanged.
    EXPECT_EQ(m_account->GetRecordPath(L"Notes.txt"), folder + L"/Notes.txt");
    FileSpec spec = m_account->GetRecordFileSpec(L"LevelData");
    EXPECT_EQ(spec, FileSpec(3, folder, L"LevelData", L".uad"));
    // An in-memory account has no folder, so it gives an empty path.
    EXPECT_EQ(UserAccount::CreateInMemory(L"x")->GetRecordPath(L"CursorData"), L"");
}

namespace RecordOwners
{
// A per-profile state with its XML record functions, as the game's XML layer provides them.
struct Progress
{
    std::wstring savedTo;
    std::wstring loadedFrom;
};
void SaveStatus(const std::wstring& folder, const std::wstring& key, Progress& progress)
{
    progress.savedTo = folder + L"|" + key;
    std::error_code error;
    // The placeholder file makes the record exist on disk, so a later LoadRecordFile finds it.
    Brantle::Platform::WriteFileAtomically(Brantle::ToUtf8(folder + L"/" + key + L".uad"), "<x/>", 4, error);
}
void LoadStatus(const std::wstring& folder, const std::wstring& key, Progress& progress)
{
    progress.loadedFrom = folder + L"|" + key;
}
} // namespace RecordOwners

TEST_F(UserAccountTest, XmlRecordsGoThroughTheOwnersFunctions)
{
    RecordOwners::Progress progress;
    // With no file yet, LoadRecordFile returns false and does not call LoadStatus.
    EXPECT_FALSE(m_account->LoadRecordFile(L"LevelData", progress));
    EXPECT_EQ(progress.loadedFrom, L"");

    m_account->SaveRecordFile(L"LevelData", progress);
    EXPECT_EQ(progress.savedTo, m_account->GetFolder() + L"|LevelData");
    EXPECT_TRUE(m_account->LoadRecordFile(L"LevelData", progress));
    EXPECT_EQ(progress.loadedFrom, m_account->GetFolder() + L"|LevelData");

    // The unsaved profile writes nothing.
    RecordOwners::Progress unsaved;
    // An in-memory profile never calls SaveStatus.
    UserAccount::CreateInMemory(L"Player")->SaveRecordFile(L"LevelData", unsaved);
    EXPECT_EQ(unsaved.savedTo, L"");
}
