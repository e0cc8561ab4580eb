// Shared set-up of the fuzz targets that read a profile's XML records: the
// game's progression in a data folder and a profile folder, both in the fuzz
// scratch folder, read through the engine's real file system, as the game
// reads them.
#pragma once

#include "DataFile.h"
#include "SaveFolder.h"

#include "Base/Log.h"
#include "Foundation/XmlReader.h"
#include "Level/LevelManager.h"
#include "Platform/FileSystem.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

// The profile folder; the first call sets everything up.
inline const std::filesystem::path& FuzzProfileFolder()
{
    static const std::filesystem::path* folder = []
    {
        Brantle::Log::Close();
        const std::filesystem::path root = FuzzSaveFolder();
        std::filesystem::create_directories(root / "exe");
        std::filesystem::create_directories(root / "user" / "USR1.TMP");
        std::ofstream(root / "exe" / "LevelProgression.xml", std::ios::binary)
            << ReadDataFile("LevelProgression.xml");
        auto* files = new Brantle::Platform::FileSystem(
            Brantle::Platform::FileSystemRoots{(root / "exe").wstring(), L"", (root / "user").wstring()});
        files->Init();
        Quillbeck::XmlReader::SetFileSystem(files);
        Quillbeck::LevelManager::Instance();
        return new std::filesystem::path(root / "user" / "USR1.TMP");
    }();
    return *folder;
}

inline std::string ReadWholeFile(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// Writes bytes as the record key (removing any set-aside copy); its path.
inline std::filesystem::path WriteFuzzRecord(const std::wstring& key, const std::string& bytes)
{
    const std::filesystem::path record = FuzzProfileFolder() / (key + L".uad");
    std::filesystem::remove(record.string() + ".bad");
    std::ofstream(record, std::ios::binary | std::ios::trunc) << bytes;
    return record;
}
