// The single-instance lock: an flock on "<name>.lock" in a private folder,
// plus a Unix socket "<name>.socket" beside it on which the holder takes
// "raise" requests from later copies of the same user.
//
// Rules:
// - The folder must be a folder of this user closed to others; a folder that
//   is missing is made with mode 0700. Otherwise no lock is taken.
// - Only the holder binds and removes the socket; a stale socket left by a
//   copy that died is replaced.
// - Both ends check the peer's user (SO_PEERCRED): a request from another
//   user is ignored, and a request is never sent to another user's listener.
#pragma once

#include <filesystem>
#include <string>

namespace Brantle::Platform
{
class InstanceLock
{
public:
    // Tries to take the lock; never throws and never blocks. name is reduced
    // to letters, digits, ".", "-" and "_".
    InstanceLock(const std::filesystem::path& folder, const std::string& name);
    // Removes the socket (holder only) and releases the lock.
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    // This object holds the lock.
    bool IsHeld() const { return m_lockFd >= 0 && m_held; }
    // Another process holds the lock.
    bool IsHeldByAnother() const { return m_heldByAnother; }

    // Sends "raise" to the holder's socket; true when a listener of this
    // user accepted it. Never blocks for long.
    bool SendRaise() const;

    // Takes the waiting connections; true when one of this user sent "raise".
    // Never blocks for more than a short read of an accepted connection.
    bool TakeRaiseRequest();

    const std::filesystem::path& GetSocketPath() const { return m_socketPath; }

private:
    void Listen();

    std::filesystem::path m_socketPath;
    int m_lockFd = -1;
    int m_listenFd = -1;
    bool m_held = false;
    bool m_heldByAnother = false;
};
} // namespace Brantle::Platform
