// Files the engine keeps for itself (the log, saved records): opened and read
// so that nothing planted under their names can block or redirect us.
#pragma once

#include <cstddef>
#include <cstdio>
#include <string>

namespace Brantle::Platform
{
// Opens path for writing with truncation, mode 0600, without following a
// symbolic link; refuses anything that is not a regular file. Null on failure,
// with errno saying why (EEXIST when something else holds the name).
std::FILE* OpenPrivateFileForWrite(const std::string& path);
// The same without truncation: every write goes to the file's end.
std::FILE* OpenPrivateFileForAppend(const std::string& path);

enum class ReadFileResult
{
    Read,    // bytes holds the file's first bytes
    Missing, // nothing exists at path
    Failed,  // something is there but could not be read: not a regular file,
             // no permission, too many open files, a read error
};

// Reads at most limit bytes from the start of the regular file at path into
// bytes (emptied first). A pipe or device planted under the name is refused
// without blocking. Never throws.
ReadFileResult ReadPrivateFile(const std::string& path, std::size_t limit, std::string& bytes);
} // namespace Brantle::Platform
