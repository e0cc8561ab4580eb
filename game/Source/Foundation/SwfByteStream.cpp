/*
 * Reads over a borrowed byte range without copying it. Take clamps each request to what is left;
 * Read copies, ReadOptimized hands out a pointer into the range, and Write always refuses. Seek
 * keeps the position between 0 and the size.
 */
#include "Foundation/SwfByteStream.h"

#include <algorithm>
#include <cstring>

namespace Quillbeck
{
std::size_t SwfByteStream::Take(int bytes)
{
    const std::size_t left = m_position < m_size ? m_size - m_position : 0;
    // Negative counts become 0; with size 10 at position 8, a request for 5 gives 2.
    return std::min(left, static_cast<std::size_t>(std::max(bytes, 0)));
}

bool SwfByteStream::Read(void* buffer, int bytes, int* bytesRead)
{
    const std::size_t count = Take(bytes);
    if (count > 0)
        std::memcpy(buffer, m_data + m_position, count);
    m_position += count;
    if (bytesRead)
        *bytesRead = static_cast<int>(count);
    return true;
}

bool SwfByteStream::ReadOptimized(const void** data, int size, int* bytesRead)
{
    const std::size_t count = Take(size);
    *data = m_data + std::min(m_position, m_size);
    m_position += count;
    *bytesRead = static_cast<int>(count);
    return true;
}

bool SwfByteStream::Write(const void*, int, int* bytesWritten)
{
    if (bytesWritten)
        *bytesWritten = 0;
    return false;
}

int SwfByteStream::Seek(int origin, int offset)
{
    // Any origin other than current or end counts from the start. With size 100, end plus -10
    // gives 90; a target below 0 or past the size returns -1 and leaves the position as it was.
    const long long base = origin == SeekCurrent ? static_cast<long long>(m_position)
                           : origin == SeekEnd   ? static_cast<long long>(m_size)
                                                 : 0;
    const long long target = base + offset;
    if (target < 0 || target > static_cast<long long>(m_size))
        return -1;
    m_position = static_cast<std::size_t>(target);
    return static_cast<int>(m_position);
}
} // namespace Quillbeck
