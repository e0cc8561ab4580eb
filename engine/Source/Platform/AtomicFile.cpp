#include "Platform/AtomicFile.h"

#include "Platform/PrivateFile.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace Brantle::Platform
{
namespace
{
std::atomic<AtomicWriteFault> s_fault{AtomicWriteFault::None};

std::string FolderOf(const std::string& path)
{
    std::size_t slash = path.find_last_of('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// Makes the rename itself durable; a failure here does not undo the save.
void SyncFolder(const std::string& folder)
{
    int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    fsync(fd);
    close(fd);
}
} // namespace

void SetAtomicWriteFault(AtomicWriteFault fault)
{
    s_fault = fault;
}

bool WriteFileAtomically(const std::string& path, const void* data, std::size_t size)
{
    const std::string temporary = path + ".tmp";
    std::FILE* file = OpenPrivateFileForWrite(temporary);
    if (!file)
        return false;

    const AtomicWriteFault fault = s_fault;
    const std::size_t toWrite = fault == AtomicWriteFault::HalfWritten ? size / 2 : size;
    bool written = toWrite == 0 || std::fwrite(data, 1, toWrite, file) == toWrite;
    written = std::fflush(file) == 0 && written;
    written = fsync(fileno(file)) == 0 && written;
    written = std::fclose(file) == 0 && written;
    if (fault != AtomicWriteFault::None)
        return false;
    if (!written || std::rename(temporary.c_str(), path.c_str()) != 0)
    {
        std::remove(temporary.c_str());
        return false;
    }
    SyncFolder(FolderOf(path));
    return true;
}
} // namespace Brantle::Platform
