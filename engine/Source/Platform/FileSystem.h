// The engine's file system over four partitions (see IFileSystem for the kinds).
// The application builds it with the real folders (the executable's folder and
// the application-data folders); tests point it at temporary folders.
#pragma once

#include "Platform/IFileSystem.h"
#include "Platform/IFileSystemPartition.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Brantle::Platform
{
// The root folders of the partitions. An empty folder leaves its kind without
// a partition. Relative folders are taken from the current directory.
struct FileSystemRoots
{
    std::wstring executableFolder; // kinds 0 and 1
    std::wstring sharedDataFolder; // kind 2
    std::wstring userDataFolder;   // kind 3; profile folders lie inside it
};

class FileSystem : public IFileSystem
{
public:
    explicit FileSystem(FileSystemRoots roots);
    ~FileSystem() override;
    FileSystem(const FileSystem&) = delete;
    FileSystem& operator=(const FileSystem&) = delete;

    // Creates the partitions in kind order 0, 1, 2, 3, each indexing its root.
    // The data folders of kinds 2 and 3 are created when missing (owner-only);
    // a failure there is ignored and leaves an empty partition. Never throws
    // for folders it cannot read or create.
    void Init() override;
    void Shutdown() override;

    IStream* Open(FileSpec& spec, int access, int disposition) override;
    void Close(IStream* stream) override;
    bool Find(FileSpec& spec) override;

    // Appends a partition under kind, after those already there.
    void AddPartition(int kind, std::unique_ptr<IFileSystemPartition> partition);

    const FileSystemRoots& GetRoots() const { return m_roots; }

private:
    FileSystemRoots m_roots;
    std::map<int, std::vector<std::unique_ptr<IFileSystemPartition>>> m_partitions;
};
} // namespace Brantle::Platform
