// A fresh, empty folder per test for the saved-data tests (profiles, high
// scores), removed afterwards; resets the save fault hook.
#pragma once

#include "Engine/Platform/TempFolder.h"
#include "Platform/AtomicFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

// Each test gets its own TempFolder. A derived fixture that overrides SetUp must call this SetUp
// first, as UserAccountTest does, because Path and WriteBytes rely on m_folder and m_temp.
class SaveFolderFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_temp = std::make_unique<TempFolder>();
        m_folder = m_temp->Path();
    }

    void TearDown() override
    {
        // The fault is cleared before the folder goes, so a test that fails partway with a fault
        // set does not make later tests' saves fail.
        Brantle::Platform::SetAtomicWriteFault(Brantle::Platform::AtomicWriteFault::None);
        m_temp.reset();
    }

    std::wstring Folder() const { return m_folder.wstring(); }
    std::filesystem::path Path(const std::string& name) const { return m_folder / name; }

    static std::string ReadBytes(const std::filesystem::path& path) { return TempFolder::ReadAll(path); }
    void WriteBytes(const std::filesystem::path& path, const std::string& bytes) const
    {
        // TempFolder::Write takes a name relative to the folder, so path must lie under m_folder.
        // For example, Path("USR1.TMP")/"A.uad" becomes "USR1.TMP/A.uad".
        m_temp->Write(std::filesystem::relative(path, m_folder).string(), bytes);
    }

    std::unique_ptr<TempFolder> m_temp;
    std::filesystem::path m_folder;
};
