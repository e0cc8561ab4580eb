// A fresh, empty folder per test for the saved-data tests (profiles, high
// scores), removed afterwards, with small file helpers.
#pragma once

#include "Platform/AtomicFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>

class SaveFolderFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        std::random_device random;
        // Two random numbers in the name make it unlikely that two tests share a folder.
        m_folder = std::filesystem::temp_directory_path() /
                   ("quillbeck-save-" + std::to_string(random()) + "-" + std::to_string(random()));
        std::filesystem::create_directories(m_folder);
    }

    void TearDown() override
    {
        // Clears any injected atomic-write fault so that it cannot carry over into the next test.
        Brantle::Platform::SetAtomicWriteFault(Brantle::Platform::AtomicWriteFault::None);
        std::error_code ignored;
        // The error_code overload reports failure instead of throwing, so a leftover file never
        // fails the tear-down.
        std::filesystem::remove_all(m_folder, ignored);
    }

    std::wstring Folder() const { return m_folder.wstring(); }
    std::filesystem::path Path(const std::string& name) const { return m_folder / name; }

    static std::string ReadBytes(const std::filesystem::path& path)
    {
        // A missing or unreadable file reads as an empty string.
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    static void WriteBytes(const std::filesystem::path& path, const std::string& bytes)
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << bytes;
    }

    std::filesystem::path m_folder;
};
