// Folder operations the engine's saved data needs (profile folders, tables).
// Paths are UTF-8. None of these throw.
#pragma once

#include <string>
#include <system_error>
#include <vector>

namespace Brantle::Platform
{
enum class CreateFolderResult
{
    Created,
    Exists, // something of that name is already there (folder, file or link)
    Failed,
};

// Creates one folder readable by this user only (mode 0700) with one mkdir, so
// two callers can never both believe they created it.
CreateFolderResult CreatePrivateFolder(const std::string& path);

struct FolderEntry
{
    std::string name;
    bool isFolder = false; // a real folder; a link to one is not
};

// The entries of a folder, "." and ".." left out, sorted by name (byte order) so
// that every listing of the same folder has the same order. Empty when the
// folder cannot be listed.
std::vector<FolderEntry> ListFolder(const std::string& path);

// True when path names an existing regular file (links are followed).
bool IsRegularFile(const std::string& path);

// True only when nothing exists at path (links are followed). A path that
// cannot be examined (no permission, a fault) is not missing.
bool IsMissing(const std::string& path);

// Removes a folder with everything in it; a link inside is removed, never
// followed. False when anything is left, with error saying why.
bool RemoveFolderTree(const std::string& path, std::error_code& error);

// Removes the file (or link) at path. True when nothing is left there,
// including when nothing was; otherwise false with error saying why.
bool RemoveFile(const std::string& path, std::error_code& error);
} // namespace Brantle::Platform
