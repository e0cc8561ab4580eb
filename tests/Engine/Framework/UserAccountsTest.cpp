/*
 * Exercises the profile store against real folders: tests lay out USR*.TMP profile folders and
 * 130-byte account records by hand, call InitUserAccounts, then check the names found, the current
 * profile, the bytes left on disk and how often account-change listeners fire. Records are
 * compared byte for byte with AccountRecord, and an unchanged inode number is taken to mean a
 * record was not rewritten. TearDown detaches the forwarding listener and shuts the store down, so
 * each test starts with no accounts. Pipes, injected write faults and a redirected XDG_DATA_HOME
 * cover unreadable records, unwritable folders and the application's default folder.
 */
#include "Resources/UserAccounts.h"

#include "Base/Log.h"
#include "Engine/Resources/SaveFolderFixture.h"
#include "Framework/Application.h"
#include "Framework/HighScoreTable.h"
#include "Framework/ProfileDisplayModeStore.h"
#include "Framework/Window.h"
#include "Platform/AtomicFile.h"
#include "Resources/UserAccount.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <future>
#include <optional>
#include <regex>
#include <sys/stat.h>
#include <unistd.h>

using namespace Brantle;
namespace fs = std::filesystem;

namespace
{
// The listener list never shrinks, so the tests share one listener that
// forwards to the running test.
std::function<void()> g_onAccountChange;

// The static flag survives between tests, so the listener is added once per process; tests only
// swap g_onAccountChange, and an empty one makes the listener do nothing.
void RegisterForwardingListener()
{
    static bool registered = false;
    if (!registered)
        AddAccountChangeListener(
            []
            {
                if (g_onAccountChange)
                    g_onAccountChange();
            });
    registered = true;
}

// The record as the account format lays it out: 64 UTF-16LE units, current, 0.
std::string AccountRecord(const std::u16string& name, bool current)
{
    // 128 bytes for 64 UTF-16LE units, byte 128 for the current mark, byte 129 zero. For u"Al",
    // current: 'A',0,'l',0, zeros to byte 127, then 1 and 0.
    std::string bytes(130, '\0');
    for (std::size_t i = 0; i < name.size(); ++i)
    {
        // Low byte first; a character outside the basic plane is already two units in a u16string.
        bytes[2 * i] = static_cast<char>(name[i] & 0xFF);
        bytes[2 * i + 1] = static_cast<char>(name[i] >> 8);
    }
    bytes[128] = current ? 1 : 0;
    return bytes;
}

ino_t InodeOf(const fs::path& path)
{
    struct stat info
    {
    };
    // A failed stat gives 0.
    return stat(path.c_str(), &info) == 0 ? info.st_ino : 0;
}

// Keeps the order GetUserAccounts returns, which several tests check.
std::vector<std::wstring> Names()
{
    std::vector<std::wstring> names;
    for (UserAccount* account : GetUserAccounts())
        names.push_back(account->GetName());
    return names;
}

class UserAccountsTest : public SaveFolderFixture
{
protected:
    void SetUp() override
    {
        SaveFolderFixture::SetUp();
        RegisterForwardingListener();
        g_onAccountChange = [this]
        {
            ++m_changes;
            UserAccount* current = GetCurrentUserAccount();
            m_seenCurrent.push_back(current ? current->GetName() : L"<none>");
        };
    }
    void TearDown() override
    {
        // Cleared before shutdown so no notification from it reaches this fixture's lambda.
        g_onAccountChange = nullptr;
        ShutdownUserAccounts();
        SaveFolderFixture::TearDown();
    }

    std::vector<fs::path> ProfileFolders() const
    {
        std::vector<fs::path> folders;
        for (const auto& entry : fs::directory_iterator(m_folder))
            folders.push_back(entry.path());
        // directory_iterator has no fixed order, so folders are sorted for stable comparisons.
        std::sort(folders.begin(), folders.end());
        return folders;
    }

    // A profile folder made by hand, as an earlier run would have left it.
    fs::path MakeProfile(const std::string& folderName, const std::string& record)
    {
        fs::create_directory(Path(folderName));
        // An empty record leaves the folder without AccountInformation.uad, like a profile whose
        // making was cut short.
        if (!record.empty())
            WriteBytes(Path(folderName) / "AccountInformation.uad", record);
        return Path(folderName);
    }

    int m_changes = 0;
    std::vector<std::wstring> m_seenCurrent;
};
} // namespace

TEST_F(UserAccountsTest, FirstStartCreatesPlayer)
{
    InitUserAccounts(Folder());

    std::vector<fs::path> folders = ProfileFolders();
    ASSERT_EQ(folders.size(), 1u);
    // USR, one to four uppercase hexadecimal digits, then .TMP.
    EXPECT_TRUE(std::regex_match(folders[0].filename().string(), std::regex("USR[0-9A-F]{1,4}\\.TMP")))
        << folders[0];
    struct stat info
    {
    };
    ASSERT_EQ(stat(folders[0].c_str(), &info), 0);
    // Only the owner may read, write or enter a new profile folder.
    EXPECT_EQ(info.st_mode & 0777, 0700u);

    // Exactly one file: the record, with no temporary file left behind.
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(folders[0]))
        files.push_back(entry.path().filename());
    EXPECT_EQ(files, std::vector<fs::path>{"AccountInformation.uad"});
    EXPECT_EQ(ReadBytes(folders[0] / "AccountInformation.uad"), AccountRecord(u"Player", true));

    UserAccount* current = GetCurrentUserAccount();
    ASSERT_NE(current, nullptr);
    EXPECT_EQ(current->GetName(), L"Player");
    EXPECT_TRUE(current->IsNew());
    EXPECT_FALSE(current->IsInMemory());
    EXPECT_EQ(current->GetFolder(), folders[0].wstring());
    // One notification, which already saw Player as current.
    EXPECT_EQ(m_seenCurrent, std::vector<std::wstring>{L"Player"});
}

TEST_F(UserAccountsTest, RestartFindsProfilesInFolderOrder)
{
    // In byte order USR3 sorts before USRA1 and USRB2 ('3' before 'A'), giving Cy, Al, Bea; Cy's
    // mark wins and Al keeps its own mark on disk.
    MakeProfile("USRB2.TMP", AccountRecord(u"Bea", false));
    MakeProfile("USRA1.TMP", AccountRecord(u"Al", true));
    MakeProfile("USR3.TMP", AccountRecord(u"Cy", true)); // also marked current
    MakeProfile("USRC.TMP", "");                         // no record: made only in part, removed
    // OTHER.TMP lacks the USR prefix and USRFILE.TMP is a file, so neither becomes a profile.
    MakeProfile("OTHER.TMP", AccountRecord(u"Nope", false));
    WriteBytes(Path("USRFILE.TMP"), "a file, not a folder");
    const ino_t before = InodeOf(Path("USRA1.TMP/AccountInformation.uad"));

    InitUserAccounts(Folder());

    EXPECT_EQ(Names(), (std::vector<std::wstring>{L"Cy", L"Al", L"Bea"}));
    EXPECT_FALSE(fs::exists(Path("USRC.TMP")));
    ASSERT_NE(GetCurrentUserAccount(), nullptr);
    EXPECT_EQ(GetCurrentUserAccount()->GetName(), L"Cy");
    for (UserAccount* account : GetUserAccounts())
        EXPECT_FALSE(account->IsNew());
    // A current profile was found, so start-up rewrote nothing and told no one.
    EXPECT_EQ(InodeOf(Path("USRA1.TMP/AccountInformation.uad")), before);
    EXPECT_EQ(ReadBytes(Path("USRA1.TMP/AccountInformation.uad")), AccountRecord(u"Al", true));
    EXPECT_EQ(m_changes, 0);
}

TEST_F(UserAccountsTest, WithoutCurrentProfileTheFirstBecomesCurrent)
{
    MakeProfile("USR2.TMP", AccountRecord(u"Second", false));
    MakeProfile("USR1.TMP", AccountRecord(u"First", false));
    InitUserAccounts(Folder());
    // USR1 sorts before USR2, so First is chosen; only its record is rewritten with the mark, and
    // the change is announced once.
    EXPECT_EQ(GetCurrentUserAccount()->GetName(), L"First");
    EXPECT_EQ(ReadBytes(Path("USR1.TMP/AccountInformation.uad")), AccountRecord(u"First", true));
    EXPECT_EQ(ReadBytes(Path("USR2.TMP/AccountInformation.uad")), AccountRecord(u"Second", false));
    EXPECT_EQ(m_changes, 1);
}

TEST_F(UserAccountsTest, RecordsThatAreNoFilesNeverHoldUpAStart)
{
    // A pipe under every raw record's name: a blocking open would wait for a
    // writer that never comes.
    const fs::path profile = MakeProfile("USR1.TMP", "");
    std::vector<fs::path> pipes;
    for (const char* record : {"AccountInformation.uad", "Brantle_Window.uad", "BASSSoundManager.uad"})
    {
        pipes.push_back(profile / record);
        // The profile was made without a record, so each name is free for a FIFO.
        ASSERT_EQ(mkfifo(pipes.back().c_str(), 0600), 0) << pipes.back();
    }

    Log::Capture log;
    bool displayModeRead = true;
    int mode = 5;
    std::int32_t sound[5] = {1, 1, 1, 1, 1};
    // Start-up runs on another thread so a blocking open ends in a timeout instead of a hung test.
    auto start = std::async(std::launch::async,
                            [&]
                            {
                                InitUserAccounts(Folder());
                                displayModeRead = ProfileDisplayModeStore::Get().Load(mode);
                                GetCurrentUserAccount()->ReadRecord(L"BASSSoundManager", &sound);
                            });
    // Whether it finished in time is decided before any writer opens a pipe, so the loop below
    // cannot turn a hang into a pass.
    const bool returned = start.wait_for(std::chrono::seconds(10)) == std::future_status::ready;
    // A reader stuck in open() is freed by a writer coming and going, so a
    // failing test ends instead of hanging.
    while (start.wait_for(std::chrono::milliseconds(50)) != std::future_status::ready)
        for (const fs::path& pipe : pipes)
            if (int writer = open(pipe.c_str(), O_WRONLY | O_NONBLOCK); writer >= 0)
                close(writer);
    start.get();
    ASSERT_TRUE(returned) << "reading a record blocked on a pipe";

    // Nothing could be read: the profile is named after its folder, and its
    // first save replaces the pipe with a real record.
    ASSERT_NE(GetCurrentUserAccount(), nullptr);
    EXPECT_EQ(GetCurrentUserAccount()->GetName(), L"USR1.TMP");
    // The pipe has been replaced by a real record naming the folder, marked current.
    EXPECT_EQ(ReadBytes(profile / "AccountInformation.uad"), AccountRecord(u"USR1.TMP", true));
    EXPECT_FALSE(displayModeRead);
    // The failed display-mode load leaves mode as it was, while the failed sound read zeroes all
    // five values.
    EXPECT_EQ(mode, 5);
    for (std::int32_t value : sound)
        EXPECT_EQ(value, 0);
    for (const char* record :
         {"Brantle_Window.uad\" is not a regular file", "BASSSoundManager.uad\" is not a "})
        EXPECT_TRUE(log.Contains(record)) << log.Text();
}

TEST_F(UserAccountsTest, ADamagedAccountRecordKeepsItsName)
{
    struct Case
    {
        const char* what;
        std::string record;
        std::wstring name;
        std::string rewritten; // by start-up making the only profile current
    };
    // A 131-byte record ignores its extra byte. Seven bytes hold three whole units, so Ann; the
    // mark is gone, and making Ann current writes a full record. At 129 bytes byte 128 is still 1,
    // so Ann is already current and the short file stays. Five bytes give two units and a stray
    // byte, so An. One byte holds no whole unit, so the folder name is used.
    const Case cases[] = {
        {"one byte too long", AccountRecord(u"Ann", false) + "x", L"Ann", AccountRecord(u"Ann", true)},
        {"cut inside the name field", AccountRecord(u"Ann", false).substr(0, 7), L"Ann",
         AccountRecord(u"Ann", true)},
        {"cut after the current mark: no rewrite", AccountRecord(u"Ann", true).substr(0, 129), L"Ann",
         AccountRecord(u"Ann", true).substr(0, 129)},
        {"cut in the middle of a unit", std::string("A\0n\0n", 5), L"An", AccountRecord(u"An", true)},
        {"nothing left: the folder's name", std::string(1, 'A'), L"USR1.TMP",
         AccountRecord(u"USR1.TMP", true)},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.what);
        // Each case starts from a fresh USR1.TMP and ends with a shutdown, so no case inherits
        // accounts or files.
        fs::remove_all(Path("USR1.TMP"));
        MakeProfile("USR1.TMP", test.record);
        Log::Capture log;
        InitUserAccounts(Folder());
        ASSERT_EQ(GetUserAccounts().size(), 1u);
        EXPECT_EQ(GetCurrentUserAccount()->GetName(), test.name);
        EXPECT_EQ(ReadBytes(Path("USR1.TMP/AccountInformation.uad")), test.rewritten);
        // Every damaged form is logged under the record's name.
        EXPECT_TRUE(log.Contains("AccountInformation.uad\" is ")) << log.Text();
        ShutdownUserAccounts();
    }
}

// A kill while a profile is made can leave its folder without the name record.
TEST_F(UserAccountsTest, AProfileMadeOnlyInPartNeverComesBackNameless)
{
    struct Case
    {
        const char* what;
        std::vector<std::string> files;
        bool kept; // named after its folder; otherwise removed
    };
    // A folder with nothing, or only a leftover .tmp of the name record, is removed; one holding
    // another record is kept and named after its folder.
    const Case cases[] = {
        {"killed after the folder was made", {}, false},
        {"killed while its record was written", {"AccountInformation.uad.tmp"}, false},
        {"other records without the name record", {"LevelData.uad"}, true},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.what);
        // The whole save folder is recreated so a USR2.TMP kept in one case does not carry into
        // the next.
        fs::remove_all(m_folder);
        fs::create_directory(m_folder);
        MakeProfile("USR1.TMP", AccountRecord(u"Ann", true));
        const fs::path partial = MakeProfile("USR2.TMP", "");
        for (const std::string& file : test.files)
            WriteBytes(partial / file, "<LevelStatus/>");
        Log::Capture log;
        InitUserAccounts(Folder());
        EXPECT_EQ(fs::exists(partial), test.kept);
        EXPECT_EQ(Names(), test.kept ? (std::vector<std::wstring>{L"Ann", L"USR2.TMP"})
                                     : std::vector<std::wstring>{L"Ann"});
        EXPECT_EQ(GetCurrentUserAccount()->GetName(), L"Ann");
        ShutdownUserAccounts();
    }
}

TEST_F(UserAccountsTest, CreateRenameAndNameLimits)
{
    InitUserAccounts(Folder());
    // Player already exists from first start; names are compared case-sensitively, so player is
    // accepted.
    EXPECT_EQ(CreateUserAccount(L"Player"), nullptr);
    UserAccount* lower = CreateUserAccount(L"player");
    ASSERT_NE(lower, nullptr);
    EXPECT_TRUE(lower->IsNew());
    EXPECT_FALSE(lower->IsCurrent());
    EXPECT_EQ(ReadBytes(fs::path(lower->GetFolder()) / "AccountInformation.uad"),
              AccountRecord(u"player", false));

    // 63 UTF-16 units fit, including a character outside the basic plane (two units).
    const std::wstring longest = std::wstring(61, L'x') + L"\U0001F600";
    // The emoji is one wchar_t but two UTF-16 units: longest is 61+2=63 units and is accepted,
    // tooLong is 64 and is refused.
    const std::wstring tooLong = std::wstring(62, L'x') + L"\U0001F600";
    EXPECT_EQ(CreateUserAccount(tooLong), nullptr);
    UserAccount* full = CreateUserAccount(longest);
    ASSERT_NE(full, nullptr);
    std::string record = ReadBytes(fs::path(full->GetFolder()) / "AccountInformation.uad");
    ASSERT_EQ(record.size(), 130u);
    // Bytes 126 to 129: the unused 64th unit, the clear current mark and the final zero.
    EXPECT_EQ(record.substr(126, 4), std::string("\0\0\0\0", 4));

    // Rename: taken, too long and unknown names change nothing (true).
    EXPECT_TRUE(RenameUserAccount(L"player", L"Player"));
    EXPECT_TRUE(RenameUserAccount(L"player", tooLong));
    EXPECT_TRUE(RenameUserAccount(L"nobody", L"Someone"));
    // Only a valid rename returns false, and it rewrites the record in the same folder.
    EXPECT_FALSE(RenameUserAccount(L"player", L"Renamed"));
    EXPECT_EQ(ReadBytes(fs::path(lower->GetFolder()) / "AccountInformation.uad"),
              AccountRecord(u"Renamed", false));
    // Player's, the one now named Renamed, and the long name's.
    EXPECT_EQ(ProfileFolders().size(), 3u);

    // Everything survives a restart.
    ShutdownUserAccounts();
    InitUserAccounts(Folder());
    std::vector<std::wstring> names = Names();
    std::sort(names.begin(), names.end());
    // Sorted because load order follows generated folder names.
    EXPECT_EQ(names, (std::vector<std::wstring>{L"Player", L"Renamed", longest}));
    EXPECT_EQ(GetCurrentUserAccount()->GetName(), L"Player");
}

TEST_F(UserAccountsTest, DeletingTheCurrentProfile)
{
    MakeProfile("USR1.TMP", AccountRecord(u"One", false));
    fs::path doomed = MakeProfile("USR2.TMP", AccountRecord(u"Two", true));
    MakeProfile("USR3.TMP", AccountRecord(u"Three", false));
    WriteBytes(doomed / "notes.txt", "not a record");
    fs::create_directory(doomed / "sub");
    InitUserAccounts(Folder());

    bool folderThereDuringListener = false;
    // Replaced to check that the notification comes while the record still exists.
    g_onAccountChange = [&]
    {
        folderThereDuringListener = fs::exists(doomed / "AccountInformation.uad");
        m_seenCurrent.push_back(GetCurrentUserAccount()->GetName());
    };
    DeleteUserAccount(L"Two");
    EXPECT_TRUE(folderThereDuringListener);
    // One, first of the rest in folder order, becomes current.
    EXPECT_EQ(m_seenCurrent, std::vector<std::wstring>{L"One"});
    EXPECT_EQ(Names(), (std::vector<std::wstring>{L"One", L"Three"}));
    // Gone completely, other files included, so it cannot come back nameless.
    EXPECT_EQ(ProfileFolders(), (std::vector<fs::path>{Path("USR1.TMP"), Path("USR3.TMP")}));

    DeleteUserAccount(L"nobody");
    DeleteUserAccount(L"Three");
    EXPECT_EQ(Names(), std::vector<std::wstring>{L"One"});

    // The last profile stays.
    Log::Capture log;
    // Deleting the only profile left is refused and logged.
    DeleteUserAccount(L"One");
    EXPECT_EQ(Names(), std::vector<std::wstring>{L"One"});
    EXPECT_TRUE(fs::exists(Path("USR1.TMP/AccountInformation.uad")));
    EXPECT_TRUE(log.Contains("UserAccounts: the last profile \"One\" is kept\n"));
}

TEST_F(UserAccountsTest, SettingTheCurrentProfileWritesOnlyChangedMarks)
{
    MakeProfile("USR1.TMP", AccountRecord(u"One", true));
    MakeProfile("USR2.TMP", AccountRecord(u"Two", false));
    MakeProfile("USR3.TMP", AccountRecord(u"Three", false));
    InitUserAccounts(Folder());
    const ino_t three = InodeOf(Path("USR3.TMP/AccountInformation.uad"));
    const ino_t one = InodeOf(Path("USR1.TMP/AccountInformation.uad"));

    // Choosing the profile already current leaves its file in place yet still notifies.
    SetCurrentUserAccount(L"One");
    EXPECT_EQ(InodeOf(Path("USR1.TMP/AccountInformation.uad")), one);
    EXPECT_EQ(m_changes, 1);

    SetCurrentUserAccount(L"Two");
    EXPECT_EQ(m_changes, 2);
    EXPECT_EQ(GetCurrentUserAccount()->GetName(), L"Two");
    EXPECT_EQ(ReadBytes(Path("USR1.TMP/AccountInformation.uad")), AccountRecord(u"One", false));
    EXPECT_EQ(ReadBytes(Path("USR2.TMP/AccountInformation.uad")), AccountRecord(u"Two", true));
    // Three's mark did not change, so its file was not replaced.
    EXPECT_EQ(InodeOf(Path("USR3.TMP/AccountInformation.uad")), three);
}

TEST_F(UserAccountsTest, WithoutAWritableFolderAnUnsavedPlayerIsCurrent)
{
    // A failing save of the first record, a user-data "folder" that is a file,
    // and a relative folder (which would depend on the current directory).
    WriteBytes(Path("file"), "x");
    for (int scenario = 0; scenario < 3; ++scenario)
    {
        SCOPED_TRACE(scenario);
        std::wstring folder = Folder();
        if (scenario == 0)
            Platform::SetAtomicWriteFault(Platform::AtomicWriteFault::BeforeRename);
        else if (scenario == 1)
            folder = Path("file").wstring();
        else
            folder = L"Zorb/Quillbeck";
        m_changes = 0;
        InitUserAccounts(folder);
        // Cleared right after start-up so the fault hits only the first save.
        Platform::SetAtomicWriteFault(Platform::AtomicWriteFault::None);

        UserAccount* current = GetCurrentUserAccount();
        ASSERT_NE(current, nullptr);
        // Every way, a Player that lives only in memory, with no folder, is current and announced
        // once.
        EXPECT_EQ(current->GetName(), L"Player");
        EXPECT_TRUE(current->IsInMemory());
        EXPECT_EQ(current->GetFolder(), L"");
        EXPECT_EQ(GetUserAccounts().size(), 1u);
        EXPECT_EQ(m_changes, 1);
        // Nothing half-made is left to be found as a nameless profile later.
        EXPECT_EQ(ProfileFolders(), std::vector<fs::path>{Path("file")});

        int value = 7;
        // With no folder, writes report failure, reads zero the value and no record is found.
        EXPECT_FALSE(current->WriteRecord(L"Brantle_Window", &value, "the display is not saved"));
        current->ReadRecord(L"Brantle_Window", &value);
        EXPECT_EQ(value, 0);
        EXPECT_FALSE(current->HasRecord(L"Brantle_Window"));
        ShutdownUserAccounts();
    }
}

TEST_F(UserAccountsTest, NoCurrentProfileOutsideTheirLifetime)
{
    // No profile before InitUserAccounts or after ShutdownUserAccounts, which also empties the
    // list.
    EXPECT_EQ(GetCurrentUserAccount(), nullptr);
    InitUserAccounts(Folder());
    EXPECT_NE(GetCurrentUserAccount(), nullptr);
    ShutdownUserAccounts();
    EXPECT_EQ(GetCurrentUserAccount(), nullptr);
    EXPECT_TRUE(GetUserAccounts().empty());
}

namespace
{
class BareApplication : public Application
{
public:
    // Exists only so an application is present during the test; it makes no window.
    Window* CreateWindow() override { return nullptr; }
};

// Points XDG_DATA_HOME somewhere for one scope.
class DataHome
{
public:
    explicit DataHome(const fs::path& folder)
    {
        // Keeps any previous value so the destructor can restore it.
        if (const char* old = std::getenv("XDG_DATA_HOME"))
            m_old = old;
        setenv("XDG_DATA_HOME", folder.c_str(), 1);
    }
    ~DataHome()
    {
        if (m_old)
            setenv("XDG_DATA_HOME", m_old->c_str(), 1);
        else
            unsetenv("XDG_DATA_HOME");
    }

private:
    // Empty when the variable was unset on entry, so the destructor unsets it.
    std::optional<std::string> m_old;
};
} // namespace

TEST_F(UserAccountsTest, FirstStartInTheApplicationsDataFolder)
{
    DataHome home(m_folder);
    BareApplication application;
    // With no folder given, start-up uses Zorb/Quillbeck under XDG_DATA_HOME, as checked below.
    InitUserAccounts();

    const fs::path userData = m_folder / "Zorb" / "Quillbeck";
    EXPECT_EQ(GetUserAccountsFolder(), userData.wstring());
    std::vector<fs::path> profiles;
    for (const auto& entry : fs::directory_iterator(userData))
        profiles.push_back(entry.path());
    ASSERT_EQ(profiles.size(), 1u);
    EXPECT_EQ(ReadBytes(profiles[0] / "AccountInformation.uad"), AccountRecord(u"Player", true));
    EXPECT_EQ(GetCurrentUserAccount()->GetFolder(), profiles[0].wstring());

    // High-score tables lie beside the profiles.
    HighScoreTable(L"Fashion").Submit(HighScoreEntry(5, L"Player", 1));
    // The table is written as Fashion.uhst in the same user-data folder.
    EXPECT_TRUE(fs::exists(userData / "Fashion.uhst"));
}
