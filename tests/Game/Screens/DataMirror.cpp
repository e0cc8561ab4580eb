/*
 * Builds a throwaway copy of the repository's data folder under the system temp directory. Folders
 * are created for real, and each file becomes a symlink to its source, except files named in the
 * replaced map, which are written with the given bytes. The destructor deletes the whole tree.
 * ReadDataFile always reads the real source folder, never the mirror.
 */
#include "Game/Screens/DataMirror.h"

#include <fstream>
#include <random>
#include <sstream>

namespace GameTest
{
namespace
{
const std::filesystem::path Source = std::filesystem::path(QUILLBECK_SOURCE_DIR) / "data";
}

DataMirror::DataMirror(const std::map<std::string, std::string>& replaced)
{
    std::random_device seed;
    m_folder = std::filesystem::temp_directory_path() / ("quillbeck-data-" + std::to_string(seed()));
    std::filesystem::create_directories(m_folder);
    for (const auto& entry : std::filesystem::recursive_directory_iterator(Source))
    {
        const std::filesystem::path relative = std::filesystem::relative(entry.path(), Source);
        const std::filesystem::path target = m_folder / relative;
        if (entry.is_directory())
            std::filesystem::create_directories(target);
        else if (!replaced.count(relative.generic_string()))
            std::filesystem::create_symlink(entry.path(), target);
    }
    for (const auto& [name, content] : replaced)
        std::ofstream(m_folder / name, std::ios::binary) << content;
}

DataMirror::~DataMirror()
{
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(m_folder, ignored);
}

std::string DataMirror::ReadDataFile(const std::string& name)
{
    std::ifstream in(Source / name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}
} // namespace GameTest
