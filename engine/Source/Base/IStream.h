// A byte stream: a file opened through the file system, or the body of an HTTP
// request. Streams are used by one thread at a time and are closed by deleting
// them (through IFileSystem::Close for streams the file system opened).
//
// Read and write failures are not exceptions: the count done goes to the
// out-parameter (0 on failure) and the result says whether the call failed.
// Callers that need the data raise their own error naming the file.
#pragma once

#include <cstdint>

namespace Brantle
{
class IStream
{
public:
    // Seek origins.
    static constexpr int SeekBegin = 0;
    static constexpr int SeekCurrent = 1;
    static constexpr int SeekEnd = 2;

    virtual ~IStream() = default;

    // Size in bytes (the low 32 bits for larger files).
    virtual std::uint32_t GetSize() = 0;
    // True once the position is at or past the end (or cannot be told).
    virtual bool IsEOF() = 0;

    virtual bool CanRead() const = 0;
    // Reads up to bytes bytes into buffer; *bytesRead (when not null) gets the
    // count read, fewer only at the end of the stream or on failure. Returns
    // false on failure (including a stream that cannot read), true otherwise,
    // also when nothing was left to read.
    virtual bool Read(void* buffer, int bytes, int* bytesRead) = 0;

    // Whether ReadOptimized can hand out the stream's content without copying.
    virtual bool CanReadOptimized() const = 0;
    // Points *data at up to size bytes of content owned by the stream and
    // advances past them; *bytesRead gets the count. Streams that answer false
    // to CanReadOptimized throw engine_error "<Class> does not implement ReadOptimized.".
    virtual bool ReadOptimized(const void** data, int size, int* bytesRead) = 0;

    virtual bool CanWrite() const = 0;
    // Writes all bytes unless a real error stops it; *bytesWritten (when not
    // null) gets the count written. Returns false when not everything was written.
    virtual bool Write(const void* buffer, int bytes, int* bytesWritten) = 0;

    virtual bool CanSeek() const = 0;
    // Moves by offset from origin (SeekBegin, SeekCurrent, SeekEnd; any other
    // value counts as SeekBegin). Returns the new position, or -1 on failure.
    virtual int Seek(int origin, int offset) = 0;
    // The current position, or -1 when it cannot be told.
    virtual int Tell() = 0;
};
} // namespace Brantle
