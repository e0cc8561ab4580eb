/*
 * Tests the single-instance lock: the first InstanceLock for a folder and name holds a lock file
 * and listens on a socket beside it, and a later one finds the lock held and asks the holder
 * through that socket to come forward. StepClock replaces real time so a wait advances only
 * through Sleep, and its onSleep hook lets the test act as the holder between the waiting copy's
 * polls. BareHolder takes the lock file with flock and no socket, and the fixture's Send and
 * Answer talk to the socket as a raw client. Each test starts from an empty folder named after the
 * process id.
 */
#include "Platform/InstanceLock.h"

#include "Platform/IClock.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

using namespace Brantle::Platform;

namespace
{
// The wait a copy is allowed; with StepClock it is simulated time, so no test sleeps for real.
constexpr std::uint32_t WaitMs = 5000;

// Time passes only in Sleep, which first lets the test act as the holder would
// between two polls of the waiting copy.
class StepClock : public IClock
{
public:
    std::uint32_t GetMilliseconds() override { return now; }
    void Sleep(std::uint32_t milliseconds) override
    {
        // sleeps is counted before onSleep runs, so the hook sees 1 on the first sleep and
        // ReleaseAtSleep3 acts on the third.
        ++sleeps;
        if (onSleep)
            onSleep();
        // Time moves after the hook, so what the holder does falls inside the current poll
        // interval.
        now += milliseconds;
    }

    // 0xFFFFF000 is 4096 ms before the 32-bit counter wraps, so a 5000 ms wait crosses zero and
    // elapsed time only comes out right as an unsigned difference.
    std::uint32_t now = 0xFFFFF000u; // the wait must survive the clock's wrap
    int sleeps = 0;
    std::function<void()> onSleep;
};

// Holds the lock file as a copy does whose socket is gone.
class BareHolder
{
public:
    // Owner-only mode and an exclusive non-blocking flock; the expectation fails the test if the
    // lock is already taken.
    explicit BareHolder(const std::filesystem::path& lockFile)
        : m_fd(open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600))
    {
        EXPECT_EQ(flock(m_fd, LOCK_EX | LOCK_NB), 0);
    }
    ~BareHolder() { Release(); }
    // Closing the descriptor drops the flock; m_fd becomes -1 so the destructor does not close it
    // a second time.
    void Release()
    {
        if (m_fd >= 0)
            close(m_fd);
        m_fd = -1;
    }

private:
    int m_fd;
};

class InstanceLockTest : public testing::Test
{
protected:
    void SetUp() override
    {
        m_folder = std::filesystem::temp_directory_path() / ("lock-test-" + std::to_string(getpid()));
        std::filesystem::remove_all(m_folder);
    }
    void TearDown() override { std::filesystem::remove_all(m_folder); }

    // Connects as a client would, sends text and ends its side; the open connection.
    int Send(const std::string& text)
    {
        int fd = socket(AF_UNIX, SOCK_STREAM, 0);
        EXPECT_GE(fd, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const std::string path = (m_folder / "Game1.0.socket").string();
        // Copied without a terminator: address{} zeroed sun_path, which holds as long as the path
        // is shorter than sun_path.
        std::copy(path.begin(), path.end(), address.sun_path);
        EXPECT_EQ(connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        EXPECT_EQ(send(fd, text.data(), text.size(), 0), static_cast<ssize_t>(text.size()));
        // Ending the write side marks the message as complete for the holder.
        shutdown(fd, SHUT_WR);
        return fd;
    }

    // What the holder answered on a connection of Send, which it closes.
    static std::string Answer(int fd)
    {
        std::string answer;
        char buffer[16];
        ssize_t count;
        // MSG_DONTWAIT takes only what is already queued, so a reply not sent by the time
        // TakeRaiseRequest returned counts as no answer.
        while ((count = recv(fd, buffer, sizeof buffer, MSG_DONTWAIT)) > 0)
            answer.append(buffer, static_cast<std::size_t>(count));
        close(fd);
        return answer;
    }

    std::filesystem::path m_folder;
};
} // namespace

TEST_F(InstanceLockTest, SecondCopyRaisesTheFirst)
{
    InstanceLock first(m_folder, "Game1.0");
    ASSERT_TRUE(first.IsHeld());
    EXPECT_FALSE(first.IsHeldByAnother());
    // All permission bits are masked, and exactly read, write and search for the owner must
    // remain.
    EXPECT_EQ(std::filesystem::status(m_folder).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_all);
    EXPECT_FALSE(first.TakeRaiseRequest());
    {
        InstanceLock second(m_folder, "Game1.0");
        EXPECT_FALSE(second.IsHeld());
        EXPECT_TRUE(second.IsHeldByAnother());
        StepClock clock;
        int taken = 0;
        // Each sleep of the second copy gives the holder one chance to take a request; taken
        // counts the ones it took.
        clock.onSleep = [&]() { taken += first.TakeRaiseRequest(); };
        EXPECT_EQ(second.AskHolderToComeForward(clock, WaitMs), InstanceLock::HolderAnswer::CameForward);
        // One ask sends exactly one request.
        EXPECT_EQ(taken, 1);
        EXPECT_FALSE(second.IsHeld());
    }
    EXPECT_TRUE(std::filesystem::exists(first.GetSocketPath())); // the second copy leaves it alone
    // The request was consumed, so nothing is left queued.
    EXPECT_FALSE(first.TakeRaiseRequest());
}

// A copy that finds the lock held ends only when the holder answers; it takes
// the lock when the holder ends without answering, and never runs beside a
// holder that stays silent (stopped, or its socket gone).
TEST_F(InstanceLockTest, AWaitingCopyEndsOnlyOnAnAnswer)
{
    enum class Holder
    {
        Listening, // a copy with its socket
        Bare,      // the lock file alone
    };
    enum class Act
    {
        Nothing,
        TakeRequests,    // the holder's loop runs
        ReleaseAtSleep3, // the holder ends
    };
    struct Case
    {
        const char* name;
        Holder holder;
        Act act;
        InstanceLock::HolderAnswer expected;
    };
    using Answer = InstanceLock::HolderAnswer;
    const Case cases[] = {
        {"running holder", Holder::Listening, Act::TakeRequests, Answer::CameForward},
        {"ending holder", Holder::Listening, Act::ReleaseAtSleep3, Answer::Ended},
        {"stopped holder", Holder::Listening, Act::Nothing, Answer::Silent},
        {"holder without socket", Holder::Bare, Act::Nothing, Answer::Silent},
        {"holder without socket ending", Holder::Bare, Act::ReleaseAtSleep3, Answer::Ended},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // optional lets either kind of holder be dropped in the middle of the wait from the
        // onSleep hook.
        std::optional<InstanceLock> listening;
        std::optional<BareHolder> bare;
        if (c.holder == Holder::Listening)
        {
            listening.emplace(m_folder, "Game1.0");
            ASSERT_TRUE(listening->IsHeld());
        }
        else
        {
            std::filesystem::create_directories(m_folder);
            bare.emplace(m_folder / "Game1.0.lock");
        }
        InstanceLock second(m_folder, "Game1.0");
        ASSERT_TRUE(second.IsHeldByAnother());
        EXPECT_EQ(second.GetLockPath(), m_folder / "Game1.0.lock");
        StepClock clock;
        // start lies just before the wrap, so the checks below subtract in unsigned arithmetic.
        const std::uint32_t start = clock.now;
        clock.onSleep = [&]()
        {
            if (c.act == Act::TakeRequests)
                listening->TakeRaiseRequest();
            else if (c.act == Act::ReleaseAtSleep3 && clock.sleeps == 3)
            {
                // Both are reset; only the one this case set holds anything, and resetting an
                // empty optional does nothing.
                listening.reset();
                bare.reset();
            }
        };
        EXPECT_EQ(second.AskHolderToComeForward(clock, WaitMs), c.expected);
        // The waiting copy holds the lock exactly when the holder ended; after an answer or
        // silence it does not.
        EXPECT_EQ(second.IsHeld(), c.expected == Answer::Ended);
        // Silent means the full 5000 ms went by; an answer or an end comes sooner.
        if (c.expected == Answer::Silent)
            EXPECT_GE(clock.now - start, WaitMs);
        else
            EXPECT_LT(clock.now - start, WaitMs);
        if (c.expected == Answer::Ended)
        {
            // The copy that took the lock listens in its turn.
            InstanceLock third(m_folder, "Game1.0");
            StepClock thirdClock;
            // Each of the third copy's sleeps lets second take requests, as its main loop would.
            thirdClock.onSleep = [&]() { second.TakeRaiseRequest(); };
            EXPECT_EQ(third.AskHolderToComeForward(thirdClock, WaitMs), Answer::CameForward);
        }
        // Clearing the folder keeps one case's lock file and socket out of the next.
        std::filesystem::remove_all(m_folder);
    }
}

TEST_F(InstanceLockTest, OnlyRaiseIsAccepted)
{
    InstanceLock first(m_folder, "Game1.0");
    ASSERT_TRUE(first.IsHeld());
    // Near misses of "raise": empty, too short, too long, other case and doubled; each must be
    // refused with no reply, while "raise" alone gets "ok".
    for (const char* text : {"", "rais", "raise!", "RAISE", "raiseraise"})
    {
        const int fd = Send(text);
        EXPECT_FALSE(first.TakeRaiseRequest()) << text;
        EXPECT_EQ(Answer(fd), "") << text;
    }
    const int fd = Send("raise");
    EXPECT_TRUE(first.TakeRaiseRequest());
    EXPECT_EQ(Answer(fd), "ok");
}

TEST_F(InstanceLockTest, ReleasedOnDestruction)
{
    std::filesystem::path socketPath;
    {
        InstanceLock first(m_folder, "Game1.0");
        ASSERT_TRUE(first.IsHeld());
        socketPath = first.GetSocketPath();
    }
    // Destroying the holder removes its socket file and frees the lock for the next copy.
    EXPECT_FALSE(std::filesystem::exists(socketPath));
    InstanceLock again(m_folder, "Game1.0");
    EXPECT_TRUE(again.IsHeld());
}

TEST_F(InstanceLockTest, StaleSocketIsReplaced)
{
    std::filesystem::create_directory(m_folder);
    std::filesystem::permissions(m_folder, std::filesystem::perms::owner_all);
    // A regular file sits where the socket goes; the holder must still listen there, as the second
    // copy's ask getting an answer shows.
    std::ofstream(m_folder / "Game1.0.socket") << "left over";
    InstanceLock first(m_folder, "Game1.0");
    ASSERT_TRUE(first.IsHeld());
    InstanceLock second(m_folder, "Game1.0");
    StepClock clock;
    clock.onSleep = [&]() { first.TakeRaiseRequest(); };
    EXPECT_EQ(second.AskHolderToComeForward(clock, WaitMs), InstanceLock::HolderAnswer::CameForward);
}

TEST_F(InstanceLockTest, NameIsReducedToAFileName)
{
    // Slashes and the space are dropped while the dots stay: "../Game/1.0 x" becomes "..Game1.0x".
    InstanceLock first(m_folder, "../Game/1.0 x");
    ASSERT_TRUE(first.IsHeld());
    EXPECT_EQ(first.GetSocketPath(), m_folder / "..Game1.0x.socket");
}

TEST_F(InstanceLockTest, FolderOpenToOthersIsRefused)
{
    std::filesystem::create_directory(m_folder);
    // perms::all gives group and others access, which the lock refuses.
    std::filesystem::permissions(m_folder, std::filesystem::perms::all);
    InstanceLock first(m_folder, "Game1.0");
    EXPECT_FALSE(first.IsHeld());
    EXPECT_FALSE(first.IsHeldByAnother()); // so the copy starts
    StepClock clock;
    EXPECT_EQ(first.AskHolderToComeForward(clock, WaitMs), InstanceLock::HolderAnswer::Silent);
    // Silent comes back at once without a single sleep, and no lock file is made in the open
    // folder.
    EXPECT_EQ(clock.sleeps, 0);
    EXPECT_FALSE(std::filesystem::exists(m_folder / "Game1.0.lock"));
}

TEST_F(InstanceLockTest, TooLongASocketPathStillLocks)
{
    // 120 characters make the socket path longer than sun_path can hold, so the lock file still
    // works but no socket can be bound.
    const std::filesystem::path deep = m_folder / std::string(120, 'd');
    std::filesystem::create_directories(m_folder);
    InstanceLock first(deep, "Game1.0");
    EXPECT_TRUE(first.IsHeld());
    InstanceLock second(deep, "Game1.0");
    EXPECT_TRUE(second.IsHeldByAnother());
    StepClock clock; // no socket to answer on: never a second copy beside the holder
    EXPECT_EQ(second.AskHolderToComeForward(clock, WaitMs), InstanceLock::HolderAnswer::Silent);
}
