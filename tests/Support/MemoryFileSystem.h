// In-memory streams and file system for tests and fuzz targets: files are
// strings, found by name and extension ignoring ASCII case.
#pragma once

#include "Framework/FileSpec.h"
#include "Framework/IFileSystem.h"
#include "Framework/IStream.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <map>
#include <string>

namespace Brantle::Testing
{
class MemoryStream : public IStream
{
public:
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
        std::size_t count =
            std::min(static_cast<std::size_t>(std::max(bytes, 0)), m_data.size() - m_position);
        if (m_position >= m_options.stallAt)
            count = 0;
        else if (m_options.stallAt != std::string::npos)
            count = std::min(count, m_options.stallAt - m_position);
        std::memcpy(buffer, m_data.data() + m_position, count);
        m_position += count;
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
        const long long base = origin == SeekCurrent ? static_cast<long long>(m_position)
                               : origin == SeekEnd   ? static_cast<long long>(m_data.size())
                                                     : 0;
        const long long target = base + offset;
        if (target < 0)
            return -1;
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

class MemoryFileSystem : public IFileSystem
{
public:
    // name is the file name with its extension ("MainMenu.xml").
    void AddFile(const std::wstring& name, std::string content) { m_files[Lower(name)] = std::move(content); }
    void RemoveFile(const std::wstring& name) { m_files.erase(Lower(name)); }

    void Init() override {}
    void Shutdown() override {}
    IStream* Open(FileSpec& spec, int access, int disposition) override
    {
        auto found = m_files.find(Lower(spec.GetFileName()));
        if (found == m_files.end() || access != FileAccessRead)
            return nullptr;
        ++m_openStreams;
        return new MemoryStream(found->second);
    }
    void Close(IStream* stream) override
    {
        if (stream)
            --m_openStreams;
        delete stream;
    }
    bool Find(FileSpec& spec) override { return m_files.count(Lower(spec.GetFileName())) != 0; }

    int GetOpenStreams() const { return m_openStreams; }

private:
    static std::wstring Lower(std::wstring text)
    {
        for (wchar_t& c : text)
            if (c >= L'A' && c <= L'Z')
                c = static_cast<wchar_t>(c - L'A' + L'a');
        return text;
    }

    std::map<std::wstring, std::string> m_files;
    // The loading thread's workers open files too.
    std::atomic<int> m_openStreams{0};
};
} // namespace Brantle::Testing
