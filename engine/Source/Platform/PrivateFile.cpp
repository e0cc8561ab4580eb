#include "Platform/PrivateFile.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Brantle::Platform
{
namespace
{
std::FILE* OpenPrivateFile(const std::string& path, bool append)
{
    // O_NONBLOCK keeps a FIFO planted under our name from blocking the open;
    // truncation waits until we know it is a regular file.
    int fd = open(path.c_str(),
                  O_WRONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK | (append ? O_APPEND : 0), 0600);
    if (fd < 0)
        return nullptr;
    struct stat info
    {
    };
    int refused = 0;
    if (fstat(fd, &info) != 0)
        refused = errno;
    else if (!S_ISREG(info.st_mode))
        refused = EEXIST; // what open(O_EXCL) says of a name a pipe or device holds
    else if (!append && ftruncate(fd, 0) != 0)
        refused = errno;
    if (refused != 0)
    {
        close(fd);
        errno = refused;
        return nullptr;
    }
    int flags = fcntl(fd, F_GETFL);
    if (flags >= 0)
        fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    std::FILE* file = fdopen(fd, append ? "a" : "w");
    if (!file)
    {
        const int reason = errno;
        close(fd);
        errno = reason;
    }
    return file;
}
} // namespace

std::FILE* OpenPrivateFileForWrite(const std::string& path)
{
    return OpenPrivateFile(path, false);
}

std::FILE* OpenPrivateFileForAppend(const std::string& path)
{
    return OpenPrivateFile(path, true);
}

ReadFileResult ReadPrivateFile(const std::string& path, std::size_t limit, std::string& bytes)
{
    bytes.clear();
    // As for writing: O_NONBLOCK keeps a FIFO from holding up the open, and
    // only a regular file is read.
    int fd;
    do
        fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    while (fd < 0 && errno == EINTR);
    if (fd < 0)
        return errno == ENOENT ? ReadFileResult::Missing : ReadFileResult::Failed;
    struct stat info
    {
    };
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode))
    {
        close(fd);
        return ReadFileResult::Failed;
    }
    const int flags = fcntl(fd, F_GETFL);
    if (flags >= 0)
        fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    bytes.resize(limit);
    std::size_t done = 0;
    while (done < limit)
    {
        const ssize_t count = read(fd, bytes.data() + done, limit - done);
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0)
        {
            close(fd);
            bytes.clear();
            return ReadFileResult::Failed;
        }
        if (count == 0)
            break;
        done += static_cast<std::size_t>(count);
    }
    close(fd);
    bytes.resize(done);
    return ReadFileResult::Read;
}
} // namespace Brantle::Platform
