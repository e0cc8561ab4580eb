// One root folder of the file system with an index of every file below it,
// so that data files are found by their bare name in any letter case.
//
// The index maps the lower-cased base name (extension removed) to the folder
// that holds the file, as it is spelled on disk; the last file listed wins,
// whatever its extension. Folders are listed in name order (ignoring case),
// depth first. Folders whose names begin with "." and anything that is not a
// regular file are left out; a folder that cannot be listed is skipped. Files
// added after construction are found only through a request's own folder.
#pragma once

#include "Platform/IFileSystemPartition.h"

#include <cstddef>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>

namespace Brantle::Platform
{
class FileSystemPartition : public IFileSystemPartition
{
public:
    // Indexes root (made absolute). Never throws for folders it cannot read.
    explicit FileSystemPartition(const std::wstring& root);

    // 1. With a folder: the file root/folder/name+extension as spelled.
    // 2. Otherwise, or when that file is missing and the folder is relative:
    //    the index, by name and extension in any letter case.
    // A found spec holds the path relative to the root ("." for the root).
    // Refused requests (see IFileSystem) are logged and not found.
    bool Find(FileSpec& spec) override;
    // Opens root/folder/name+extension (root itself without a folder).
    IStream* Open(FileSpec& spec, int access, int disposition) override;

    const std::wstring& GetRoot() const { return m_rootText; }
    // Number of base names in the index.
    std::size_t GetIndexSize() const { return m_index.size(); }

    // Lower-cases a file name for the index (full Unicode where the C.UTF-8
    // locale is available, ASCII otherwise).
    static std::wstring LowerCase(std::wstring_view text);

private:
    void IndexFolder(const std::filesystem::path& folder, std::set<std::filesystem::path>& visited);
    // The folder a request names, or nothing when it reaches outside the root.
    std::optional<std::filesystem::path> ResolveFolder(const FileSpec& spec) const;
    // The file name of a request, or nothing when it is empty or not one plain name.
    static std::optional<std::filesystem::path> ResolveFileName(const FileSpec& spec);
    bool IsInsideRoot(const std::filesystem::path& path) const;
    void FillSpec(FileSpec& spec, const std::filesystem::path& file) const;

    std::filesystem::path m_root;
    std::wstring m_rootText;
    // Lower-cased base name -> folder of the last file listed with it.
    std::unordered_map<std::wstring, std::filesystem::path> m_index;
    // Folder + "/" + lower-cased file name (UTF-8) -> the file name on disk.
    std::unordered_map<std::string, std::filesystem::path> m_files;
};
} // namespace Brantle::Platform
