// A scratch folder for fuzz targets that read and write saved files: on tmpfs
// when there is one, so the synced writes of the savers stay cheap. Removed
// at exit; a crashing run leaves it behind with its input.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

inline const std::filesystem::path& FuzzSaveFolder()
{
    // Never destroyed, so the exit handler can still use it.
    static const std::filesystem::path* folder = []
    {
        const std::filesystem::path base = std::filesystem::exists("/dev/shm")
                                               ? std::filesystem::path("/dev/shm")
                                               : std::filesystem::temp_directory_path();
        auto* path = new std::filesystem::path(base / ("quillbeck-fuzz-" + std::to_string(getpid())));
        std::filesystem::create_directories(*path);
        return path;
    }();
    static const bool cleanup = []
    {
        std::atexit(
            []
            {
                std::error_code ignored;
                std::filesystem::remove_all(*folder, ignored);
            });
        return true;
    }();
    (void)cleanup;
    return *folder;
}
