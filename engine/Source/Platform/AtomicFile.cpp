/*
 * Saves a file by writing "<path>.tmp", then flushing, syncing and closing it, renaming it over
 * path, and syncing the folder. Each step runs even after an earlier one fails, so the file is
 * always closed, but step keeps only the first error. The value in s_fault lets a test stop the
 * write early; the write then reports an input/output error and leaves the temporary file behind.
 */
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

// For example, "a/b.txt" gives "a", "/x" gives "/", and "x" gives ".".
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

bool WriteFileAtomically(const std::string& path, const void* data, std::size_t size, std::error_code& error)
{
    error.clear();
    const std::string temporary = path + ".tmp";
    std::FILE* file = OpenPrivateFileForWrite(temporary);
    if (!file)
    {
        error = std::error_code(errno, std::system_category());
        return false;
    }

    // The first step that fails gives the reason.
    const auto step = [&error](bool done)
    {
        if (!done && !error)
            error = std::error_code(errno, std::system_category());
    };
    const AtomicWriteFault fault = s_fault;
    // HalfWritten writes size / 2 bytes, so 7 bytes become 3.
    const std::size_t toWrite = fault == AtomicWriteFault::HalfWritten ? size / 2 : size;
    // When toWrite is 0, fwrite is skipped, so data may be null for an empty file.
    step(toWrite == 0 || std::fwrite(data, 1, toWrite, file) == toWrite);
    step(std::fflush(file) == 0);
    step(fsync(fileno(file)) == 0);
    step(std::fclose(file) == 0);
    // A fault returns before the rename and before the cleanup, as a crash would.
    if (fault != AtomicWriteFault::None)
    {
        error = std::make_error_code(std::errc::io_error);
        return false;
    }
    if (!error)
        step(std::rename(temporary.c_str(), path.c_str()) == 0);
    if (error)
    {
        // Any failure, the rename's included, removes the temporary file.
        std::remove(temporary.c_str());
        return false;
    }
    // The result is ignored: the new content is already in place at path.
    SyncFolder(FolderOf(path));
    return true;
}
} // namespace Brantle::Platform
