// Shared by the font tests: the reference DejaVu faces from data/fonts served
// through an in-memory file system that the resource manager (and so the face
// table) reads from while the fixture lives.
#pragma once

#include "Resources/ResourceManager.h"
#include "Support/MemoryFileSystem.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

namespace Brantle::Graphics::Testing
{
inline std::string ReadSourceFile(const std::string& relative)
{
    const std::filesystem::path path = std::filesystem::path(QUILLBECK_SOURCE_DIR) / relative;
    std::ifstream file(path, std::ios::binary);
    if (!file)
        throw std::runtime_error("cannot read " + path.string());
    std::ostringstream content;
    content << file.rdbuf();
    return content.str();
}

// A file system that counts the files it opened.
class CountingFileSystem : public Brantle::Testing::MemoryFileSystem
{
public:
    int opens = 0;
    IStream* Open(FileSpec& spec, int access, int disposition) override
    {
        ++opens;
        return MemoryFileSystem::Open(spec, access, disposition);
    }
};

// Installs a file system holding the DejaVu Sans faces (DejaVuSans.ttf,
// DejaVuSans-Bold.ttf, DejaVuSans-Oblique.ttf, DejaVuSans-BoldOblique.ttf) in
// the resource manager; removes it again at the end.
class DejaVuFiles
{
public:
    explicit DejaVuFiles(bool withStyles = true)
    {
        AddFace(L"DejaVuSans");
        if (withStyles)
        {
            AddFace(L"DejaVuSans-Bold");
            AddFace(L"DejaVuSans-Oblique");
            AddFace(L"DejaVuSans-BoldOblique");
        }
        ResourceManager::Instance()->SetFileSystem(&files);
    }
    ~DejaVuFiles() { ResourceManager::Instance()->SetFileSystem(nullptr); }
    DejaVuFiles(const DejaVuFiles&) = delete;
    DejaVuFiles& operator=(const DejaVuFiles&) = delete;

    CountingFileSystem files;

private:
    void AddFace(const std::wstring& name)
    {
        const std::string narrow(name.begin(), name.end());
        files.AddFile(name + L".ttf", ReadSourceFile("data/fonts/" + narrow + ".ttf"));
    }
};
} // namespace Brantle::Graphics::Testing
