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
// - The holder answers "ok" to each request it takes: it then comes forward.
//   A holder that is ending takes none, so a later copy waits for the lock
//   instead of ending with no copy left running.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace Brantle::Platform
{
class IClock;

class InstanceLock
{
public:
    enum class HolderAnswer
    {
        CameForward, // the holder took the request and comes forward
        Ended,       // the holder ended without taking it: this object holds the lock now
        Silent,      // the lock stayed held and no answer came in time
    };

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

    // For a copy that found the lock held: sends "raise" to the holder (again
    // whenever no request is open, so a holder whose socket is not there yet,
    // or a new one, is asked too) and waits until the holder answers, the lock
    // comes free and is taken, or limitMs of clock time pass. clock.Sleep
    // paces the polls. Answers Silent at once when no lock file could be had.
    HolderAnswer AskHolderToComeForward(IClock& clock, std::uint32_t limitMs);

    // Takes the waiting connections and answers each "raise" of this user;
    // true when there was one. Never blocks for more than a short read of an
    // accepted connection.
    bool TakeRaiseRequest();

    const std::filesystem::path& GetSocketPath() const { return m_socketPath; }
    const std::filesystem::path& GetLockPath() const { return m_lockPath; }

private:
    // Tries the lock again without blocking; true when this object holds it.
    bool TryTake();
    void Listen();

    std::filesystem::path m_socketPath;
    std::filesystem::path m_lockPath;
    int m_lockFd = -1;
    int m_listenFd = -1;
    bool m_held = false;
    bool m_heldByAnother = false;
};
} // namespace Brantle::Platform
