// A read position over a block of bytes, for the decoders' read and seek
// callbacks. Positions never leave 0..size.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>

namespace Brantle::Platform
{
class MemoryCursor
{
public:
    MemoryCursor(const std::uint8_t* data, std::size_t size) : m_data(data), m_size(size) {}

    std::size_t Read(void* out, std::size_t bytes)
    {
        std::size_t count = bytes < m_size - m_position ? bytes : m_size - m_position;
        if (count != 0)
            std::memcpy(out, m_data + m_position, count);
        m_position += count;
        return count;
    }

    // whence is SEEK_SET, SEEK_CUR or SEEK_END; false (position unchanged)
    // when the target lies outside the block.
    bool Seek(std::int64_t offset, int whence)
    {
        std::int64_t base = whence == SEEK_SET   ? 0
                            : whence == SEEK_CUR ? static_cast<std::int64_t>(m_position)
                            : whence == SEEK_END ? static_cast<std::int64_t>(m_size)
                                                 : -1;
        if (base < 0)
            return false;
        std::int64_t target = base + offset;
        if (target < 0 || target > static_cast<std::int64_t>(m_size))
            return false;
        m_position = static_cast<std::size_t>(target);
        return true;
    }

    std::size_t Tell() const { return m_position; }
    std::size_t Size() const { return m_size; }

private:
    const std::uint8_t* m_data;
    std::size_t m_size;
    std::size_t m_position = 0;
};
} // namespace Brantle::Platform
