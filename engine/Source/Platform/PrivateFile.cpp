#include "Platform/PrivateFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Brantle::Platform
{
std::FILE* OpenPrivateFileForWrite(const std::string& path)
{
    // O_NONBLOCK keeps a FIFO planted under our name from blocking the open;
    // truncation waits until we know it is a regular file.
    int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK, 0600);
    if (fd < 0)
        return nullptr;
    struct stat info{};
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || ftruncate(fd, 0) != 0)
    {
        close(fd);
        return nullptr;
    }
    int flags = fcntl(fd, F_GETFL);
    if (flags >= 0)
        fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    std::FILE* file = fdopen(fd, "w");
    if (!file)
        close(fd);
    return file;
}
} // namespace Brantle::Platform
