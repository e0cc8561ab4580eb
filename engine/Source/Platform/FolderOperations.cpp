/*
 * Wraps POSIX calls that create, list, examine and remove folders and files, turning errno into
 * enum values, booleans or std::error_code instead of exceptions. The functions share no state and
 * may be called in any order.
 */
#include "Platform/FolderOperations.h"

#include <algorithm>
#include <cerrno>
#include <dirent.h>
#include <filesystem>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace Brantle::Platform
{
CreateFolderResult CreatePrivateFolder(const std::string& path)
{
    if (mkdir(path.c_str(), 0700) == 0)
        return CreateFolderResult::Created;
    // When mkdir fails, errno tells an existing entry apart from any other failure; EEXIST is
    // reported whatever kind of entry holds the name.
    return errno == EEXIST ? CreateFolderResult::Exists : CreateFolderResult::Failed;
}

std::vector<FolderEntry> ListFolder(const std::string& path)
{
    std::vector<FolderEntry> entries;
    DIR* folder = opendir(path.c_str());
    if (!folder)
        return entries;
    while (dirent* entry = readdir(folder))
    {
        std::string name = entry->d_name;
        if (name == "." || name == "..")
            continue;
        struct stat info
        {
        };
        // lstat does not follow links, so a link to a folder is listed as not a folder; an entry
        // that vanished or cannot be examined is also marked not a folder.
        bool isFolder = lstat((path + "/" + name).c_str(), &info) == 0 && S_ISDIR(info.st_mode);
        entries.push_back({std::move(name), isFolder});
    }
    closedir(folder);
    std::sort(entries.begin(), entries.end(),
              [](const FolderEntry& a, const FolderEntry& b) { return a.name < b.name; });
    return entries;
}

bool IsRegularFile(const std::string& path)
{
    struct stat info
    {
    };
    return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

bool IsMissing(const std::string& path)
{
    struct stat info
    {
    };
    return stat(path.c_str(), &info) != 0 && errno == ENOENT;
}

bool RemoveFolderTree(const std::string& path, std::error_code& error)
{
    error.clear();
    std::filesystem::remove_all(path, error);
    return !error;
}

bool RemoveFile(const std::string& path, std::error_code& error)
{
    error.clear();
    // ENOENT counts as success, so removing the same file twice returns true both times.
    if (unlink(path.c_str()) != 0 && errno != ENOENT)
        error = std::error_code(errno, std::system_category());
    return !error;
}
} // namespace Brantle::Platform
