// An in-memory file system for tests and fuzz targets: files are strings,
// found by name and extension ignoring ASCII case.
#pragma once

#include "Platform/FileSpec.h"
#include "Platform/IFileSystem.h"
#include "Support/MemoryStream.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <string>

namespace Brantle::Testing
{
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
    int m_openStreams = 0;
};
} // namespace Brantle::Testing
