// Reads every profile record and high-score table of a user-data folder as
// the game would, without repairing anything, and lists what is not whole:
// a cut or damaged file, a profile folder without its name record, a file the
// game set aside. A leftover "<name>.tmp" of an interrupted save is no record,
// and a profile folder without any record is one whose making was cut short.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace Soak
{
struct SaveCheckResult
{
    int records = 0;
    int tables = 0;
    // Profile folders without any record yet (made only in part).
    int partialProfiles = 0;
    std::vector<std::string> problems;
};

SaveCheckResult CheckSaves(const std::filesystem::path& userDataFolder);
} // namespace Soak
