// Setting a damaged saved file aside: its bytes are kept beside it for a look
// instead of being lost to the fresh file that replaces it.
#pragma once

#include <optional>
#include <string>
#include <system_error>

namespace Brantle::Platform
{
// Copies kept of one file: "<path>.bad", then "<path>.bad.2" up to
// "<path>.bad.5". The earliest copies are the ones most worth keeping (the
// player's last good data), and a file damaged on every start must not fill
// the disk, so once every name is taken the last one is replaced.
constexpr int MaxSetAsideCopies = 5;

// Renames the file at path to the first of its set-aside names that nothing
// occupies (the last name when all are taken). Returns the name used; nothing
// when the file could not be renamed (it is then left where it was, and error
// says why). Never throws.
std::optional<std::string> SetAsideDamagedFile(const std::string& path, std::error_code& error);

// Moves a set-aside copy back to path, for when what was to replace the
// damaged file could not be written: read again at the next start, its bytes
// are not left where nothing reads them. False (nothing moved, error says
// why: EEXIST when anything occupies path) when it could not be moved. Never
// throws.
bool PutBackSetAsideFile(const std::string& setAside, const std::string& path, std::error_code& error);
} // namespace Brantle::Platform
