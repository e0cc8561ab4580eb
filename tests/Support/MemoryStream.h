// An in-memory stream for tests and fuzz targets: a file held as a string.
#pragma once

#include "Base/IStream.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace Brantle::Testing
{
class MemoryStream : public IStream
{
public:
    // CanSeek and CanReadOptimized report these flags, but Seek and ReadOptimized do not check
    // them.
    struct Options
    {
        bool seekable = true;
        bool optimized = false;
        // Read returns nothing from this offset on, though the end is not reached.
        std::size_t stallAt = std::string::npos;
    };

    explicit MemoryStream(std::string data) : m_data(std::move(data)) {}
    MemoryStream(std::string data, Options options) : m_data(std::move(data)), m_options(options) {}

    std::uint32_t GetSize() override { return static_cast<std::uint32_t>(m_data.size()); }
    bool IsEOF() override { return m_position >= m_data.size(); }
    bool CanRead() const override { return true; }
    bool Read(void* buffer, int bytes, int* bytesRead) override
    {
        // A negative request counts as 0. For 10 bytes at position 8, a 5-byte request gives 2.
        std::size_t count =
            std::min(static_cast<std::size_t>(std::max(bytes, 0)), m_data.size() - m_position);
        // With stallAt 4 at position 2, a 5-byte request gives 2 bytes. Later reads give 0 bytes
        // and still return true while IsEOF stays false.
        if (m_position >= m_options.stallAt)
            count = 0;
        else if (m_options.stallAt != std::string::npos)
            count = std::min(count, m_options.stallAt - m_position);
        std::memcpy(buffer, m_data.data() + m_position, count);
        m_position += count;
        // Every call is counted, including those that return no bytes.
        ++m_reads;
        if (bytesRead)
            *bytesRead = static_cast<int>(count);
        return true;
    }
    bool CanReadOptimized() const override { return m_options.optimized; }
    bool ReadOptimized(const void** data, int size, int* bytesRead) override
    {
        const std::size_t count =
            std::min(static_cast<std::size_t>(std::max(size, 0)), m_data.size() - m_position);
        *data = m_data.data() + m_position;
        m_position += count;
        *bytesRead = static_cast<int>(count);
        return true;
    }
    bool CanWrite() const override { return false; }
    bool Write(const void*, int, int* bytesWritten) override
    {
        if (bytesWritten)
            *bytesWritten = 0;
        return false;
    }
    bool CanSeek() const override { return m_options.seekable; }
    int Seek(int origin, int offset) override
    {
        // Any origin other than SeekCurrent and SeekEnd counts from the start. A negative target
        // returns -1 and leaves the position unchanged.
        const long long base = origin == SeekCurrent ? static_cast<long long>(m_position)
                               : origin == SeekEnd   ? static_cast<long long>(m_data.size())
                                                     : 0;
        const long long target = base + offset;
        if (target < 0)
            return -1;
        // A target past the end is accepted as it is.
        m_position = static_cast<std::size_t>(target);
        return static_cast<int>(m_position);
    }
    int Tell() override { return static_cast<int>(m_position); }

    int GetReadCount() const { return m_reads; }

private:
    std::string m_data;
    Options m_options;
    std::size_t m_position = 0;
    int m_reads = 0;
};
} // namespace Brantle::Testing
