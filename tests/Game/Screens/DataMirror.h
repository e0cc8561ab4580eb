// A fixture data folder: every file of the repository's data/ linked into a
// fresh temporary folder (real folders, linked files, so the game's file
// index finds them), with some group files replaced by test text. Removed
// again with the object.
#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace GameTest
{
class DataMirror
{
public:
    // replaced: file name (relative to data/) -> its content in the mirror.
    explicit DataMirror(const std::map<std::string, std::string>& replaced);
    ~DataMirror();
    DataMirror(const DataMirror&) = delete;
    DataMirror& operator=(const DataMirror&) = delete;

    const std::filesystem::path& GetFolder() const { return m_folder; }

    // The content of a file of the real data/ folder.
    static std::string ReadDataFile(const std::string& name);

private:
    std::filesystem::path m_folder;
};
} // namespace GameTest
