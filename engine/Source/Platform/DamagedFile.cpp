#include "Platform/DamagedFile.h"

#include <cerrno>
#include <cstdio>
#include <sys/stat.h>

namespace Brantle::Platform
{
namespace
{
std::string SetAsideCopyName(const std::string& path, int copy)
{
    return copy == 1 ? path + ".bad" : path + ".bad." + std::to_string(copy);
}

// Only a name nothing occupies is free: one that cannot be examined, or a
// link (even a broken one), is left alone.
bool IsFreeName(const std::string& path)
{
    struct stat info
    {
    };
    return lstat(path.c_str(), &info) != 0 && errno == ENOENT;
}
} // namespace

std::optional<std::string> SetAsideDamagedFile(const std::string& path, std::error_code& error)
{
    error.clear();
    // One game runs at a time (the instance lock), so a free name stays free
    // until the rename.
    int copy = 1;
    while (copy < MaxSetAsideCopies && !IsFreeName(SetAsideCopyName(path, copy)))
        ++copy;
    std::string setAside = SetAsideCopyName(path, copy);
    if (std::rename(path.c_str(), setAside.c_str()) != 0)
    {
        error = std::error_code(errno, std::system_category());
        return std::nullopt;
    }
    return setAside;
}

bool PutBackSetAsideFile(const std::string& setAside, const std::string& path, std::error_code& error)
{
    error.clear();
    if (!IsFreeName(path))
        error = std::make_error_code(std::errc::file_exists);
    else if (std::rename(setAside.c_str(), path.c_str()) != 0)
        error = std::error_code(errno, std::system_category());
    return !error;
}
} // namespace Brantle::Platform
