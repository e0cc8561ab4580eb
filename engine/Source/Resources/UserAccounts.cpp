/*
 * Keeps the process-wide list of profiles in one static state: the user-data folder, the loaded
 * UserAccount objects and the change listeners. InitUserAccounts scans the folder, removes profile
 * folders without records and leftovers of deleted profiles, loads the rest, and makes sure one
 * profile exists and is current, falling back to an in-memory one. The other functions create,
 * delete, rename, find and choose profiles by name and write each change to the profile's account
 * record. Create and rename refuse duplicate names, but profiles loaded from disk may share one,
 * and lookups then return the first.
 */
#include "Resources/UserAccounts.h"

#include "Base/Log.h"
#include "Base/TextConversion.h"
#include "Platform/Clock.h"
#include "Platform/FolderOperations.h"
#include "Resources/UserAccount.h"

#include <algorithm>
#include <cstdio>
#include <memory>

namespace Brantle
{
namespace
{
struct AccountState
{
    std::wstring folder;
    std::vector<std::unique_ptr<UserAccount>> accounts;
    std::vector<std::function<void()>> listeners;
};

AccountState& State()
{
    static AccountState state;
    return state;
}

// Profile folders match "USR*.TMP", letter case ignored as on the system the
// saves come from (we make "USR", hexadecimal digits, ".TMP").
bool IsProfileFolderName(const std::string& name)
{
    auto lower = [](std::string text)
    {
        for (char& c : text)
            if (c >= 'A' && c <= 'Z')
                c = static_cast<char>(c - 'A' + 'a');
        return text;
    };
    const std::string folded = lower(name);
    // A name needs "usr" plus ".tmp": "USR.TMP" (7 characters) matches, while "USR1.TMPX" does
    // not.
    return folded.size() >= 7 && folded.compare(0, 3, "usr") == 0 &&
           folded.compare(folded.size() - 4, 4, ".tmp") == 0;
}

bool IsLeftoverOfDeletedProfile(const std::string& name)
{
    const std::string suffix = ".deleted";
    // The part before ".deleted" must itself be a profile name: "USR1A.TMP.deleted" matches, a
    // bare ".deleted" does not.
    return name.size() > suffix.size() &&
           name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0 &&
           IsProfileFolderName(name.substr(0, name.size() - suffix.size()));
}

// A profile is made as a folder and then its name record; a crash between
// the two leaves a folder without any record (at most the temporary file of
// the record's save), which must not come back as a nameless profile.
bool HoldsRecords(const std::string& folder)
{
    // Only entries that are not folders count, so a subfolder whose name ends like a record does
    // not make the folder a profile.
    const std::string extension = ToUtf8(UserAccount::RecordExtension);
    for (const Platform::FolderEntry& entry : Platform::ListFolder(folder))
        if (!entry.isFolder && entry.name.size() > extension.size() &&
            entry.name.compare(entry.name.size() - extension.size(), extension.size(), extension) == 0)
            return true;
    return false;
}

bool FitsRecord(const std::wstring& name)
{
    // Counts UTF-16 units, not characters: a character outside the basic plane takes two of the 63
    // units.
    return ToUtf16(name).size() <= UserAccount::MaxNameLength;
}

// A new folder "USR<hex>.TMP"; the number starts from the clock, as the
// system's temporary names do, and moves on while the name is taken.
std::wstring CreateProfileFolder(const std::wstring& userDataFolder)
{
    const std::string folder = ToUtf8(userDataFolder);
    // Only the low 16 bits of the clock seed the number; the first step below moves it into
    // 1..0xFFFF.
    unsigned number = Platform::GetMilliseconds() & 0xFFFF;
    for (unsigned attempt = 0; attempt < 0xFFFF; ++attempt)
    {
        // Keeps the number in 1..0xFFFF, since 0xFFFF % 0xFFFF + 1 = 1; over 0xFFFF attempts each
        // number is tried once, and "USR" plus four hex digits plus ".TMP" fits the 16-byte
        // buffer.
        number = number % 0xFFFF + 1;
        char name[16];
        std::snprintf(name, sizeof name, "USR%X.TMP", number);
        const std::string path = folder + "/" + name;
        switch (Platform::CreatePrivateFolder(path))
        {
        case Platform::CreateFolderResult::Created:
            return FromUtf8(path);
        case Platform::CreateFolderResult::Exists:
            // The name is taken, so the loop tries the next number.
            continue;
        case Platform::CreateFolderResult::Failed:
            BRANTLE_LOG("UserAccounts: cannot create a profile folder in \"%s\"\n", folder.c_str());
            return {};
        }
    }
    BRANTLE_LOG("UserAccounts: no free profile folder name in \"%s\"\n", folder.c_str());
    return {};
}
} // namespace

void InitUserAccounts(const std::wstring& userDataFolder)
{
    AccountState& state = State();
    state.accounts.clear();
    // Holds last only until the profiles are read again.
    UserAccount::ReleaseHeldRecords();
    // Profiles never go to a folder relative to wherever the program happens to run.
    state.folder = userDataFolder.empty() || userDataFolder.front() != L'/' ? std::wstring() : userDataFolder;
    if (state.folder.empty())
        BRANTLE_LOG("UserAccounts: no user-data folder (\"%s\")\n", ToUtf8(userDataFolder).c_str());

    if (!state.folder.empty())
    {
        const std::string folder = ToUtf8(state.folder);
        for (const Platform::FolderEntry& entry : Platform::ListFolder(folder))
        {
            if (!entry.isFolder)
                continue;
            const std::string path = folder + "/" + entry.name;
            std::error_code error;
            // A profile-named folder without records is removed before the load branch, so it
            // never comes back as a nameless profile.
            if (IsProfileFolderName(entry.name) && !HoldsRecords(path))
            {
                if (Platform::RemoveFolderTree(path, error))
                    BRANTLE_LOG(
                        "UserAccounts: \"%s\" holds no records (a profile made only in part); removed\n",
                        path.c_str());
                else
                    BRANTLE_LOG(
                        "UserAccounts: \"%s\" holds no records (a profile made only in part); could not "
                        "remove it (%s)\n",
                        path.c_str(), error.message().c_str());
            }
            else if (IsProfileFolderName(entry.name))
                state.accounts.push_back(std::make_unique<UserAccount>(FromUtf8(path)));
            // Tried again at every start.
            else if (IsLeftoverOfDeletedProfile(entry.name))
                Platform::RemoveFolderTree(path, error);
        }
    }

    if (state.accounts.empty())
    {
        const std::wstring first = L"Player";
        // Fails when there is no folder, a profile folder cannot be made, or its record was not
        // written.
        if (!CreateUserAccount(first))
        {
            BRANTLE_LOG("UserAccounts: playing with a profile that is not saved\n");
            state.accounts.push_back(UserAccount::CreateInMemory(first));
        }
        // Marks "Player" current and saves that; for an in-memory profile the save does nothing.
        SetCurrentUserAccount(first);
    }
    else if (!GetCurrentUserAccount())
    {
        // With no current profile on disk, the first one in folder-listing order becomes current;
        // when several are marked, GetCurrentUserAccount takes the first.
        SetCurrentUserAccount(state.accounts.front()->GetName());
    }
}

void ShutdownUserAccounts()
{
    State().accounts.clear();
    UserAccount::ReleaseHeldRecords();
}

const std::wstring& GetUserAccountsFolder()
{
    return State().folder;
}

bool UserAccountExists(const std::wstring& name)
{
    return FindUserAccount(name) != nullptr;
}

UserAccount* CreateUserAccount(const std::wstring& name)
{
    // A taken name gives null without a log message.
    if (UserAccountExists(name))
        return nullptr;
    if (!FitsRecord(name))
    {
        BRANTLE_LOG("UserAccounts: the name \"%s\" is too long for a profile\n", ToUtf8(name).c_str());
        return nullptr;
    }
    AccountState& state = State();
    if (state.folder.empty())
        return nullptr;
    const std::wstring folder = CreateProfileFolder(state.folder);
    if (folder.empty())
        return nullptr;

    auto account = std::make_unique<UserAccount>(folder, name);
    // A folder without its record would come back as a nameless profile.
    if (!account->HasRecord(UserAccount::AccountInformationKey))
    {
        account->DeleteFolder();
        return nullptr;
    }
    state.accounts.push_back(std::move(account));
    return state.accounts.back().get();
}

void DeleteUserAccount(const std::wstring& name)
{
    AccountState& state = State();
    auto found = std::find_if(state.accounts.begin(), state.accounts.end(),
                              [&](const auto& account) { return account->GetName() == name; });
    if (found == state.accounts.end())
        return;
    // Refuses to delete the last profile, so one is left to be current.
    if (state.accounts.size() == 1)
    {
        BRANTLE_LOG("UserAccounts: the last profile \"%s\" is kept\n", ToUtf8(name).c_str());
        return;
    }
    // Removed from the list before a new current profile is chosen, so front() is another profile.
    std::unique_ptr<UserAccount> account = std::move(*found);
    state.accounts.erase(found);
    if (account->IsCurrent())
        SetCurrentUserAccount(state.accounts.front()->GetName());
    // The profile is already gone from the list even if its folder cannot be fully removed;
    // DeleteFolder logs that.
    account->DeleteFolder();
}

bool RenameUserAccount(const std::wstring& oldName, const std::wstring& newName)
{
    // Returns true on refusal and false on success: a taken new name (including the old name
    // itself), a too-long name or an unknown old name all give true.
    if (UserAccountExists(newName))
        return true;
    if (!FitsRecord(newName))
    {
        BRANTLE_LOG("UserAccounts: the name \"%s\" is too long for a profile\n", ToUtf8(newName).c_str());
        return true;
    }
    UserAccount* account = FindUserAccount(oldName);
    if (!account)
        return true;
    account->SetName(newName);
    // A failed save is logged by SaveAccountInformation but still returns false here, with the new
    // name kept in memory.
    account->SaveAccountInformation();
    return false;
}

std::vector<UserAccount*> GetUserAccounts()
{
    std::vector<UserAccount*> accounts;
    for (const auto& account : State().accounts)
        accounts.push_back(account.get());
    return accounts;
}

UserAccount* FindUserAccount(const std::wstring& name)
{
    for (const auto& account : State().accounts)
        if (account->GetName() == name)
            return account.get();
    return nullptr;
}

UserAccount* GetCurrentUserAccount()
{
    for (const auto& account : State().accounts)
        if (account->IsCurrent())
            return account.get();
    return nullptr;
}

void SetCurrentUserAccount(const std::wstring& name)
{
    AccountState& state = State();
    for (const auto& account : state.accounts)
    {
        // Every profile with this name becomes current and all others are cleared; an unknown name
        // clears them all.
        const bool chosen = account->GetName() == name;
        if (account->IsCurrent() != chosen)
        {
            account->SetCurrent(chosen);
            // Only profiles whose mark changed are written.
            account->SaveAccountInformation();
        }
    }
    // Copied: a listener may register another listener.
    const std::vector<std::function<void()>> listeners = state.listeners;
    for (const auto& listener : listeners)
        listener();
}

void AddAccountChangeListener(std::function<void()> listener)
{
    // Listeners are never removed and are called on each SetCurrentUserAccount, even when nothing
    // changed.
    State().listeners.push_back(std::move(listener));
}
} // namespace Brantle
