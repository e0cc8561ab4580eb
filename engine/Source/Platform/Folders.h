// The folders the engine lives in: the executable's folder, the user-data
// root and the per-user runtime folder. Paths carry no length limit.
#pragma once

#include <filesystem>

namespace Brantle::Platform
{
// The folder of the running executable (/proc/self/exe); empty when it cannot
// be read. Never throws.
std::filesystem::path GetExecutableFolder();

// $XDG_DATA_HOME when it holds an absolute path, otherwise ~/.local/share
// ($HOME, else the password database). Empty when no home is known.
std::filesystem::path GetUserDataRoot();

// $XDG_RUNTIME_DIR when it is an absolute path to a folder owned by this user
// and closed to others; otherwise empty (it may be unset).
std::filesystem::path GetRuntimeFolder();

// Creates every missing level of folder with mode 0700 (less the umask).
// True when folder exists as a folder afterwards. Never throws.
bool CreateFolders(const std::filesystem::path& folder);

// Makes folder the current directory; false on failure.
bool SetCurrentFolder(const std::filesystem::path& folder);
} // namespace Brantle::Platform
