/*
 * Keeps the window's display mode as a 32-bit integer record in the current user account. Load and
 * Save do nothing useful without an account, and change listeners are handed on to account
 * changes.
 */
#include "Framework/ProfileDisplayModeStore.h"

#include "Resources/UserAccount.h"
#include "Resources/UserAccounts.h"

#include <cstdint>

namespace Brantle
{
ProfileDisplayModeStore& ProfileDisplayModeStore::Get()
{
    static ProfileDisplayModeStore store;
    return store;
}

bool ProfileDisplayModeStore::Load(int& mode)
{
    const UserAccount* account = GetCurrentUserAccount();
    std::int32_t value = 0;
    // If there is no account or no record is read, mode is left untouched, so the caller keeps its
    // own default when false comes back.
    if (!account || !account->ReadRecordBytes(RecordKey, &value, sizeof value))
        return false;
    mode = value;
    return true;
}

void ProfileDisplayModeStore::Save(int mode)
{
    if (const UserAccount* account = GetCurrentUserAccount())
    {
        const std::int32_t value = mode;
        account->WriteRecord(RecordKey, &value, "the choice of full screen or window is not saved");
    }
}

void ProfileDisplayModeStore::AddChangeListener(std::function<void()> listener)
{
    AddAccountChangeListener(std::move(listener));
}
} // namespace Brantle
