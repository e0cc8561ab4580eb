#include "Platform/FileStream.h"

#include "Base/EngineError.h"
#include "Platform/IFileSystem.h"

#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <mutex>
#include <set>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace Brantle::Platform
{
namespace
{
void Store(int* out, int value)
{
    if (out)
        *out = value;
}

// The files open in this program, by device and inode. Streams are opened on
// the loading thread as well as the UI thread.
std::mutex g_openFilesLock;
std::set<std::pair<std::uint64_t, std::uint64_t>> g_openFiles;

bool Register(std::uint64_t device, std::uint64_t inode)
{
    std::lock_guard<std::mutex> lock(g_openFilesLock);
    return g_openFiles.insert({device, inode}).second;
}
} // namespace

std::unique_ptr<FileStream> FileStream::Open(const std::filesystem::path& path, int access, int disposition)
{
    if (disposition < FileCreateAlways || disposition > FileOpenExisting)
        return nullptr;
    // Codes outside 0..3 (negative ones too) give no access at all.
    const bool known = access >= FileAccessNone && access <= FileAccessReadWrite;
    const bool canRead = known && (access & FileAccessRead) != 0;
    const bool canWrite = known && (access & FileAccessWrite) != 0;

    // O_NONBLOCK keeps a pipe planted under a data file's name from blocking
    // the open; it is cleared once we know the file is a regular one.
    // Replacing the contents waits for the lock below, so create-always needs a
    // descriptor that can truncate even when the stream may not write.
    const bool truncate = disposition == FileCreateAlways;
    int flags = O_CLOEXEC | O_NOCTTY | O_NONBLOCK;
    if (canWrite || truncate)
        flags |= canRead || !canWrite ? O_RDWR : O_WRONLY;
    else
        flags |= O_RDONLY;
    if (disposition != FileOpenExisting)
        flags |= O_CREAT;
    if (disposition == FileCreateNew)
        flags |= O_EXCL;

    int descriptor;
    do
        descriptor = open(path.c_str(), flags, 0600);
    while (descriptor < 0 && errno == EINTR);
    if (descriptor < 0)
        return nullptr;

    struct stat info
    {
    };
    // Readers share the flock with other programs; anything that may change
    // the file holds it alone.
    const int lockKind = canWrite || truncate ? LOCK_EX : LOCK_SH;
    bool usable = fstat(descriptor, &info) == 0 && S_ISREG(info.st_mode);
    const bool registered = usable && Register(info.st_dev, info.st_ino);
    usable = registered && flock(descriptor, lockKind | LOCK_NB) == 0;
    if (usable && truncate)
        usable = ftruncate(descriptor, 0) == 0;
    if (usable)
    {
        int current = fcntl(descriptor, F_GETFL);
        usable = current >= 0 && fcntl(descriptor, F_SETFL, current & ~O_NONBLOCK) == 0;
    }
    if (!usable)
    {
        if (registered)
        {
            std::lock_guard<std::mutex> lock(g_openFilesLock);
            g_openFiles.erase({info.st_dev, info.st_ino});
        }
        close(descriptor);
        return nullptr;
    }
    auto stream = std::make_unique<FileStream>(descriptor, canRead, canWrite);
    stream->m_registered = true;
    stream->m_device = info.st_dev;
    stream->m_inode = info.st_ino;
    return stream;
}

void FileStream::Unregister()
{
    if (!m_registered)
        return;
    std::lock_guard<std::mutex> lock(g_openFilesLock);
    g_openFiles.erase({m_device, m_inode});
    m_registered = false;
}

FileStream::FileStream(int descriptor, bool canRead, bool canWrite)
    : m_descriptor(descriptor), m_canRead(canRead), m_canWrite(canWrite)
{
}

FileStream::~FileStream()
{
    Unregister();
    if (m_descriptor >= 0)
        close(m_descriptor);
}

std::uint32_t FileStream::GetSize()
{
    struct stat info
    {
    };
    if (fstat(m_descriptor, &info) != 0)
        return 0;
    return static_cast<std::uint32_t>(static_cast<std::uint64_t>(info.st_size) & 0xFFFFFFFFu);
}

bool FileStream::IsEOF()
{
    int position = Tell();
    return position < 0 || static_cast<std::uint32_t>(position) >= GetSize();
}

bool FileStream::Read(void* buffer, int bytes, int* bytesRead)
{
    Store(bytesRead, 0);
    if (!m_canRead || bytes < 0 || (bytes > 0 && !buffer))
        return false;
    char* target = static_cast<char*>(buffer);
    int done = 0;
    while (done < bytes)
    {
        ssize_t count = read(m_descriptor, target + done, static_cast<std::size_t>(bytes - done));
        if (count < 0)
        {
            if (errno == EINTR)
                continue;
            Store(bytesRead, done);
            return false;
        }
        if (count == 0)
            break;
        done += static_cast<int>(count);
    }
    Store(bytesRead, done);
    return true;
}

bool FileStream::ReadOptimized(const void** data, int size, int* bytesRead)
{
    throw engine_error(__FILE__, __LINE__, "FileStream does not implement ReadOptimized.");
}

bool FileStream::Write(const void* buffer, int bytes, int* bytesWritten)
{
    Store(bytesWritten, 0);
    if (!m_canWrite || bytes < 0 || (bytes > 0 && !buffer))
        return false;
    const char* source = static_cast<const char*>(buffer);
    int done = 0;
    // A single write may stop short (a signal, a full pipe); go on until all is
    // written or the system reports a real error.
    while (done < bytes)
    {
        ssize_t count = write(m_descriptor, source + done, static_cast<std::size_t>(bytes - done));
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
        {
            Store(bytesWritten, done);
            return false;
        }
        done += static_cast<int>(count);
    }
    Store(bytesWritten, done);
    return true;
}

int FileStream::Seek(int origin, int offset)
{
    int whence = origin == SeekCurrent ? SEEK_CUR : origin == SeekEnd ? SEEK_END : SEEK_SET;
    off_t position = lseek(m_descriptor, offset, whence);
    if (position < 0 || position > INT_MAX)
        return -1;
    return static_cast<int>(position);
}

int FileStream::Tell()
{
    return Seek(SeekCurrent, 0);
}
} // namespace Brantle::Platform
