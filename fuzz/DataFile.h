// The game's own data files for the fuzz targets that need a sound file beside
// the one they fuzz: read from the repository's data/ folder.
#pragma once

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

inline std::string ReadDataFile(const std::string& name)
{
    std::ifstream file(std::string(QUILLBECK_SOURCE_DIR) + "/data/" + name, std::ios::binary);
    if (!file)
    {
        std::cerr << "fuzz: no data file " << name << "\n";
        std::abort();
    }
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}
