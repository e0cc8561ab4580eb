/*
 * Finds the engine's folders from /proc/self/exe, the XDG environment variables and the password
 * database, and creates or enters folders with plain POSIX calls. The data root falls back from
 * XDG_DATA_HOME to the home folder, which in turn falls back from HOME to getpwuid_r. Nothing is
 * cached, so each call reads the environment again.
 */
#include "Platform/Folders.h"

#include <cerrno>
#include <cstdlib>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace Brantle::Platform
{
namespace
{
std::filesystem::path HomeFolder()
{
    const char* home = std::getenv("HOME");
    if (home && home[0] == '/')
        return home;
    // A fixed 16384-byte buffer holds the entry's strings; if getpwuid_r needs more it fails and
    // no home is returned.
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* result = nullptr;
    if (getpwuid_r(geteuid(), &entry, buffer.data(), buffer.size(), &result) == 0 && result &&
        result->pw_dir && result->pw_dir[0] == '/')
        return result->pw_dir;
    return {};
}
} // namespace

std::filesystem::path GetExecutableFolder()
{
    std::error_code error;
    std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error)
        return {};
    return executable.parent_path();
}

std::filesystem::path GetUserDataRoot()
{
    // Relative values are invalid by the XDG rules and are ignored.
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome && dataHome[0] == '/')
        return dataHome;
    std::filesystem::path home = HomeFolder();
    if (home.empty())
        return {};
    return home / ".local" / "share";
}

std::filesystem::path GetRuntimeFolder()
{
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (!runtime || runtime[0] != '/')
        return {};
    struct stat info
    {
    };
    if (lstat(runtime, &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != geteuid() ||
        (info.st_mode & (S_IWGRP | S_IWOTH)) != 0)
        return {};
    return runtime;
}

bool CreateFolders(const std::filesystem::path& folder)
{
    if (folder.empty())
        return false;
    std::filesystem::path partial;
    for (const std::filesystem::path& part : folder)
    {
        partial /= part;
        // For an absolute path the first part is "/", whose mkdir fails with EEXIST and is passed
        // over; EEXIST is also accepted when a file is in the way, which the final stat then
        // catches.
        if (mkdir(partial.c_str(), 0700) != 0 && errno != EEXIST)
            return false;
    }
    struct stat info
    {
    };
    return stat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool SetCurrentFolder(const std::filesystem::path& folder)
{
    return !folder.empty() && chdir(folder.c_str()) == 0;
}
} // namespace Brantle::Platform
