#include "Platform/InstanceLock.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

using namespace Brantle::Platform;

namespace
{
class InstanceLockTest : public testing::Test
{
protected:
    void SetUp() override
    {
        m_folder = std::filesystem::temp_directory_path() / ("lock-test-" + std::to_string(getpid()));
        std::filesystem::remove_all(m_folder);
    }
    void TearDown() override { std::filesystem::remove_all(m_folder); }

    // Connects as a client would and sends text.
    void Send(const std::string& text)
    {
        int fd = socket(AF_UNIX, SOCK_STREAM, 0);
        ASSERT_GE(fd, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const std::string path = (m_folder / "Game1.0.socket").string();
        std::copy(path.begin(), path.end(), address.sun_path);
        ASSERT_EQ(connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        ASSERT_EQ(send(fd, text.data(), text.size(), 0), static_cast<ssize_t>(text.size()));
        close(fd);
    }

    std::filesystem::path m_folder;
};
} // namespace

TEST_F(InstanceLockTest, SecondCopyRaisesTheFirst)
{
    InstanceLock first(m_folder, "Game1.0");
    ASSERT_TRUE(first.IsHeld());
    EXPECT_FALSE(first.IsHeldByAnother());
    EXPECT_EQ(std::filesystem::status(m_folder).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_all);
    EXPECT_FALSE(first.TakeRaiseRequest());
    {
        InstanceLock second(m_folder, "Game1.0");
        EXPECT_FALSE(second.IsHeld());
        EXPECT_TRUE(second.IsHeldByAnother());
        EXPECT_TRUE(second.SendRaise());
    }
    EXPECT_TRUE(std::filesystem::exists(first.GetSocketPath())); // the second copy leaves it alone
    EXPECT_TRUE(first.TakeRaiseRequest());
    EXPECT_FALSE(first.TakeRaiseRequest());
}

TEST_F(InstanceLockTest, OnlyRaiseIsAccepted)
{
    InstanceLock first(m_folder, "Game1.0");
    ASSERT_TRUE(first.IsHeld());
    for (const char* text : {"", "rais", "raise!", "RAISE", "raiseraise"})
    {
        Send(text);
        EXPECT_FALSE(first.TakeRaiseRequest()) << text;
    }
    Send("raise");
    EXPECT_TRUE(first.TakeRaiseRequest());
}

TEST_F(InstanceLockTest, ReleasedOnDestruction)
{
    std::filesystem::path socketPath;
    {
        InstanceLock first(m_folder, "Game1.0");
        ASSERT_TRUE(first.IsHeld());
        socketPath = first.GetSocketPath();
    }
    EXPECT_FALSE(std::filesystem::exists(socketPath));
    InstanceLock again(m_folder, "Game1.0");
    EXPECT_TRUE(again.IsHeld());
}

TEST_F(InstanceLockTest, StaleSocketIsReplaced)
{
    std::filesystem::create_directory(m_folder);
    std::filesystem::permissions(m_folder, std::filesystem::perms::owner_all);
    std::ofstream(m_folder / "Game1.0.socket") << "left over";
    InstanceLock first(m_folder, "Game1.0");
    ASSERT_TRUE(first.IsHeld());
    InstanceLock second(m_folder, "Game1.0");
    EXPECT_TRUE(second.SendRaise());
    EXPECT_TRUE(first.TakeRaiseRequest());
}

TEST_F(InstanceLockTest, NameIsReducedToAFileName)
{
    InstanceLock first(m_folder, "../Game/1.0 x");
    ASSERT_TRUE(first.IsHeld());
    EXPECT_EQ(first.GetSocketPath(), m_folder / "..Game1.0x.socket");
}

TEST_F(InstanceLockTest, FolderOpenToOthersIsRefused)
{
    std::filesystem::create_directory(m_folder);
    std::filesystem::permissions(m_folder, std::filesystem::perms::all);
    InstanceLock first(m_folder, "Game1.0");
    EXPECT_FALSE(first.IsHeld());
    EXPECT_FALSE(first.IsHeldByAnother()); // so the copy starts
    EXPECT_FALSE(first.SendRaise());
    EXPECT_FALSE(std::filesystem::exists(m_folder / "Game1.0.lock"));
}

TEST_F(InstanceLockTest, TooLongASocketPathStillLocks)
{
    const std::filesystem::path deep = m_folder / std::string(120, 'd');
    std::filesystem::create_directories(m_folder);
    InstanceLock first(deep, "Game1.0");
    EXPECT_TRUE(first.IsHeld());
    InstanceLock second(deep, "Game1.0");
    EXPECT_TRUE(second.IsHeldByAnother());
    EXPECT_FALSE(second.SendRaise());
}
