// The process-wide list of player profiles, the current profile and the
// account-change listeners.
//
// Exactly one profile is current once InitUserAccounts has run. Parts that keep
// per-profile state register a listener and reload from GetCurrentUserAccount()
// when it runs; a listener must treat a null current profile (before start-up,
// after shutdown) as "use the defaults".
//
// UI thread only; nothing here throws, but InitUserAccounts() as said there.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace Brantle
{
class UserAccount;

// Finds the profile folders ("USR*.TMP") in the user-data folder (an absolute
// path) and loads their records. With none, creates "Player" and makes it
// current; when that cannot be done, an in-memory "Player" that is never saved
// becomes current. Otherwise, when no profile is marked current, the first
// becomes current. Profiles are listed in name order of their folders. An empty
// or relative folder gives the in-memory "Player". The application's own
// overload, over its user-data folder, is in Framework/Application.h. No
// record is held after it.
void InitUserAccounts(const std::wstring& userDataFolder);
// Deletes the profile objects (their files stay) and releases the held
// records (UserAccount::HoldRecord). Listeners stay registered.
void ShutdownUserAccounts();

// The folder InitUserAccounts searched; empty before it.
const std::wstring& GetUserAccountsFolder();

// Some profile's name equals name (exact, case-sensitive).
bool UserAccountExists(const std::wstring& name);

// Creates a profile in a new folder (one atomic mkdir, mode 0700, retried under
// another number while the name is taken) with its record, appends it to the
// list and returns it; it is not made current. Null for a name already taken, a
// name longer than UserAccount::MaxNameLength UTF-16 units, or when no folder or
// record can be written (logged).
UserAccount* CreateUserAccount(const std::wstring& name);

// Removes the profile of that name from the list and deletes its folder
// completely. When it was current, the first remaining profile becomes current
// (the listeners run before the files go). The last profile is never deleted
// (logged). An unknown name does nothing.
void DeleteUserAccount(const std::wstring& name);

// Renames a profile and saves its record. Returns true when nothing changed
// because the new name is taken, too long or the old name is unknown; false
// after a rename.
bool RenameUserAccount(const std::wstring& oldName, const std::wstring& newName);

// The profiles in list order (the list owns them until shutdown).
std::vector<UserAccount*> GetUserAccounts();
// The first profile of that name, or null.
UserAccount* FindUserAccount(const std::wstring& name);
// The first profile marked current, or null (before InitUserAccounts, after
// ShutdownUserAccounts).
UserAccount* GetCurrentUserAccount();

// Marks the profile of that name current and every other one not, saving only
// the records whose mark changes, then calls every listener in registration
// order, even when nothing changed.
void SetCurrentUserAccount(const std::wstring& name);

// Appends a listener called after every change of the current profile; there
// is no removal.
void AddAccountChangeListener(std::function<void()> listener);
} // namespace Brantle
