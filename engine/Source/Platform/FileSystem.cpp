/*
 * Keeps partitions in a map from kind to a list, searched in the order they were added; Find and
 * Open choose the list by the spec's kind. Init must run before any lookup, and it rebuilds
 * everything from the stored roots, so calling it again rescans the folders. Open hands back a
 * stream the caller keeps until it passes it to Close.
 */
#include "Platform/FileSystem.h"

#include "Base/IStream.h"
#include "Base/TextConversion.h"
#include "Platform/FileSpec.h"
#include "Platform/FileSystemPartition.h"

#include <filesystem>
#include <utility>

namespace fs = std::filesystem;

namespace Brantle::Platform
{
namespace
{
// Creates each missing level of folder for the owner only; failures are
// ignored (another copy may have made it, or the disk refuses).
void CreateDataFolder(const std::wstring& folder)
{
    std::error_code error;
    fs::path target = fs::path(ToUtf8(folder));
    fs::path level;
    for (const fs::path& element : target)
    {
        // Each prefix of the path is built in turn, so "/a/b" checks "/", then "/a", then "/a/b";
        // only the levels this call creates are set to owner-only.
        level /= element;
        if (fs::exists(level, error))
            continue;
        if (fs::create_directory(level, error))
            fs::permissions(level, fs::perms::owner_all, fs::perm_options::replace, error);
    }
}
} // namespace

FileSystem::FileSystem(FileSystemRoots roots) : m_roots(std::move(roots)) {}

FileSystem::~FileSystem()
{
    Shutdown();
}

void FileSystem::Init()
{
    // Dropping the old partitions first keeps a second Init from adding duplicates.
    Shutdown();
    if (!m_roots.executableFolder.empty())
    {
        AddPartition(0, std::make_unique<FileSystemPartition>(m_roots.executableFolder));
        AddPartition(1, std::make_unique<FileSystemPartition>(m_roots.executableFolder));
    }
    if (!m_roots.sharedDataFolder.empty())
    {
        CreateDataFolder(m_roots.sharedDataFolder);
        AddPartition(2, std::make_unique<FileSystemPartition>(m_roots.sharedDataFolder));
    }
    if (!m_roots.userDataFolder.empty())
    {
        CreateDataFolder(m_roots.userDataFolder);
        AddPartition(3, std::make_unique<FileSystemPartition>(m_roots.userDataFolder));
    }
}

void FileSystem::Shutdown()
{
    m_partitions.clear();
}

void FileSystem::AddPartition(int kind, std::unique_ptr<IFileSystemPartition> partition)
{
    m_partitions[kind].push_back(std::move(partition));
}

bool FileSystem::Find(FileSpec& spec)
{
    auto partitions = m_partitions.find(spec.GetKind());
    if (partitions == m_partitions.end())
        return false;
    for (const auto& partition : partitions->second)
    {
        if (partition->Find(spec))
            return true;
    }
    return false;
}

IStream* FileSystem::Open(FileSpec& spec, int access, int disposition)
{
    // On success Find rewrites spec to the name found on disk, so the loop below opens that file.
    // When nothing is found, spec is left as it was, and a creating disposition opens the
    // requested path.
    if (!Find(spec) && disposition == FileOpenExisting)
        return nullptr;
    auto partitions = m_partitions.find(spec.GetKind());
    if (partitions == m_partitions.end())
        return nullptr;
    for (const auto& partition : partitions->second)
    {
        if (IStream* stream = partition->Open(spec, access, disposition))
            return stream;
    }
    return nullptr;
}

void FileSystem::Close(IStream* stream)
{
    // Deleting the stream runs its destructor; for a FileStream, that closes the descriptor.
    delete stream;
}
} // namespace Brantle::Platform
