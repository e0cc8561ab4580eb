// A file opened through the file system: a POSIX descriptor owned by the
// stream and closed by its destructor.
//
// Files are opened exclusively within the program, so a second stream on a
// file that is already open here fails, as the engine's loaders expect.
// Between programs an advisory flock keeps writers apart from everyone, while
// readers share (two copies of the game, or parallel test processes, may read
// the same data file at once). Only regular files are opened: folders, pipes
// and devices are refused without blocking.
#pragma once

#include "Base/IStream.h"

#include <filesystem>
#include <memory>

namespace Brantle::Platform
{
class FileStream : public IStream
{
public:
    // Opens path with the access and disposition codes of IFileSystem
    // (FileAccessRead ..., FileCreateAlways ...). Null when the file cannot be
    // opened, is not a regular file, is open elsewhere in this program, or the
    // disposition is not one of the four codes. Never throws.
    static std::unique_ptr<FileStream> Open(const std::filesystem::path& path, int access, int disposition);

    // Takes ownership of an open descriptor.
    FileStream(int descriptor, bool canRead, bool canWrite);
    ~FileStream() override;
    FileStream(const FileStream&) = delete;
    FileStream& operator=(const FileStream&) = delete;

    std::uint32_t GetSize() override;
    bool IsEOF() override;
    bool CanRead() const override { return m_canRead; }
    // Fills the buffer unless the file ends or a real error occurs.
    bool Read(void* buffer, int bytes, int* bytesRead) override;
    bool CanReadOptimized() const override { return false; }
    // Throws engine_error "FileStream does not implement ReadOptimized.".
    bool ReadOptimized(const void** data, int size, int* bytesRead) override;
    bool CanWrite() const override { return m_canWrite; }
    bool Write(const void* buffer, int bytes, int* bytesWritten) override;
    bool CanSeek() const override { return true; }
    int Seek(int origin, int offset) override;
    int Tell() override;

private:
    // Leaves the program's table of open files (see Open).
    void Unregister();

    int m_descriptor;
    bool m_registered = false;
    std::uint64_t m_device = 0;
    std::uint64_t m_inode = 0;
    bool m_canRead;
    bool m_canWrite;
};
} // namespace Brantle::Platform
