/*
 * Checks the platform folder helpers against the environment: the user data root built from
 * XDG_DATA_HOME or HOME, the executable's folder, folder creation with owner-only levels, and the
 * runtime folder taken from XDG_RUNTIME_DIR only when it is absolute and not open to others.
 * EnvironmentSetting sets or removes one variable for a scope and puts back the old state when
 * destroyed, so each case starts from the values it chose and the process environment ends as it
 * was found.
 */
#include "Platform/Folders.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

using namespace Brantle::Platform;

namespace
{
class EnvironmentSetting
{
public:
    // getenv's pointer is copied into m_old before setenv or unsetenv can change the environment
    // it points into; a null value removes the variable instead of setting it.
    EnvironmentSetting(const char* name, const char* value) : m_name(name)
    {
        const char* old = std::getenv(name);
        m_hadValue = old != nullptr;
        if (old)
            m_old = old;
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    // Restores by presence: a variable that was absent is removed again rather than left set to an
    // empty string.
    ~EnvironmentSetting()
    {
        if (m_hadValue)
            setenv(m_name.c_str(), m_old.c_str(), 1);
        else
            unsetenv(m_name.c_str());
    }

private:
    std::string m_name;
    std::string m_old;
    // Separates a variable that was absent from one that was set to the empty string.
    bool m_hadValue = false;
};
} // namespace

TEST(FoldersTest, UserDataRoot)
{
    struct Case
    {
        const char* dataHome;
        const char* home;
        const char* expected;
    };
    // Only an absolute XDG_DATA_HOME is used; unset, empty or relative falls back to HOME plus
    // .local/share, so /home/u gives /home/u/.local/share.
    const Case cases[] = {
        {"/data/home", "/home/u", "/data/home"},
        {nullptr, "/home/u", "/home/u/.local/share"},
        {"", "/home/u", "/home/u/.local/share"},
        {"relative/path", "/home/u", "/home/u/.local/share"}, // relative values are ignored
    };
    for (const Case& c : cases)
    {
        // Declared inside the loop, so both variables are restored at the end of each case, in
        // reverse order of setting.
        EnvironmentSetting dataHome("XDG_DATA_HOME", c.dataHome);
        EnvironmentSetting home("HOME", c.home);
        EXPECT_EQ(GetUserDataRoot(), std::filesystem::path(c.expected))
            << (c.dataHome ? c.dataHome : "(unset)");
    }
}

TEST(FoldersTest, ExecutableFolder)
{
    // canonical resolves the /proc/self/exe link to the running binary's real path, so links along
    // the way don't cause a mismatch.
    EXPECT_EQ(GetExecutableFolder(), std::filesystem::canonical("/proc/self/exe").parent_path());
}

TEST(FoldersTest, CreateFoldersMakesPrivateLevels)
{
    // The process id keeps concurrent runs from sharing a folder; remove_all clears anything a
    // dead run with the same id left behind.
    const std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("folders-" + std::to_string(getpid()));
    std::filesystem::remove_all(root);
    EXPECT_TRUE(CreateFolders(root / "a" / "b"));
    EXPECT_TRUE(CreateFolders(root / "a" / "b")); // already there
    // All group bits of the intermediate level a must be clear.
    EXPECT_EQ(std::filesystem::status(root / "a").permissions() & std::filesystem::perms::group_all,
              std::filesystem::perms::none);
    // Makes sure root exists whatever the calls above did, so the file can be written.
    std::filesystem::create_directories(root);
    std::ofstream(root / "file") << "x";
    // A path naming an existing regular file counts as a failure.
    EXPECT_FALSE(CreateFolders(root / "file"));
    EXPECT_FALSE(CreateFolders(""));
    std::filesystem::remove_all(root);
}

TEST(FoldersTest, RuntimeFolderMustBePrivate)
{
    const std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("runtime-" + std::to_string(getpid()));
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root);
    std::filesystem::permissions(root, std::filesystem::perms::owner_all);
    {
        EnvironmentSetting runtime("XDG_RUNTIME_DIR", root.c_str());
        EXPECT_EQ(GetRuntimeFolder(), root);
        std::filesystem::permissions(root, std::filesystem::perms::all);
        EXPECT_EQ(GetRuntimeFolder(), std::filesystem::path());
    }
    {
        EnvironmentSetting runtime("XDG_RUNTIME_DIR", nullptr);
        EXPECT_EQ(GetRuntimeFolder(), std::filesystem::path());
    }
    {
        EnvironmentSetting runtime("XDG_RUNTIME_DIR", "relative");
        EXPECT_EQ(GetRuntimeFolder(), std::filesystem::path());
    }
    std::filesystem::remove_all(root);
}
