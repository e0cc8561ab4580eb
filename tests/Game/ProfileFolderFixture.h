// Profiles in a temporary user-data folder ("user"), and the data files read
// through a real file system from its data folder ("exe"). Data files the
// file system must list are written before SetUp.
#pragma once

#include "Foundation/XmlReader.h"

#include "Engine/Platform/TempFolder.h"
#include "Platform/FileSystem.h"
#include "Resources/UserAccount.h"
#include "Resources/UserAccounts.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

namespace GameTest
{
class ProfileFolderFixture : public ::testing::Test
{
protected:
    ProfileFolderFixture()
    {
        std::filesystem::create_directories(DataFolder());
        std::filesystem::create_directories(UserFolder());
    }

    void SetUp() override
    {
        m_fileSystem = std::make_unique<Brantle::Platform::FileSystem>(
            Brantle::Platform::FileSystemRoots{DataFolder().wstring(), L"", UserFolder().wstring()});
        m_fileSystem->Init();
        Quillbeck::XmlReader::SetFileSystem(m_fileSystem.get());
        Brantle::InitUserAccounts(UserFolder().wstring());
        ASSERT_FALSE(Brantle::GetCurrentUserAccount()->IsInMemory());
    }
    void TearDown() override
    {
        Brantle::ShutdownUserAccounts();
        Quillbeck::XmlReader::SetFileSystem(nullptr);
        m_fileSystem->Shutdown();
    }

    std::filesystem::path DataFolder() const { return m_temp.Path() / "exe"; }
    std::filesystem::path UserFolder() const { return m_temp.Path() / "user"; }

    TempFolder m_temp;
    std::unique_ptr<Brantle::Platform::FileSystem> m_fileSystem;
};
} // namespace GameTest
