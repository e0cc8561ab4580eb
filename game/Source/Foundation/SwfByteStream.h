// A read-only stream over bytes held elsewhere, so the engine's picture
// decoders can read the pictures inside a movie file without a copy.
#pragma once

#include "Base/IStream.h"

#include <cstddef>
#include <cstdint>

namespace Quillbeck
{
class SwfByteStream : public Brantle::IStream
{
public:
    // The bytes must outlive the stream.
    SwfByteStream(const std::uint8_t* data, std::size_t size) : m_data(data), m_size(size) {}

    std::uint32_t GetSize() override { return static_cast<std::uint32_t>(m_size); }
    bool IsEOF() override { return m_position >= m_size; }
    bool CanRead() const override { return true; }
    bool Read(void* buffer, int bytes, int* bytesRead) override;
    bool CanReadOptimized() const override { return true; }
    bool ReadOptimized(const void** data, int size, int* bytesRead) override;
    bool CanWrite() const override { return false; }
    bool Write(const void*, int, int* bytesWritten) override;
    bool CanSeek() const override { return true; }
    int Seek(int origin, int offset) override;
    int Tell() override { return static_cast<int>(m_position); }

private:
    std::size_t Take(int bytes);

    const std::uint8_t* m_data;
    std::size_t m_size;
    std::size_t m_position = 0;
};
} // namespace Quillbeck
