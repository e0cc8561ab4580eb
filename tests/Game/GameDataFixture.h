// Game data tests read their files from an in-memory file system that the XML
// reader uses while the test runs.
#pragma once

#include "Foundation/XmlReader.h"

#include "Support/MemoryFileSystem.h"

#include <gtest/gtest.h>

class GameDataFixture : public ::testing::Test
{
protected:
    void SetUp() override { Quillbeck::XmlReader::SetFileSystem(&m_files); }
    void TearDown() override { Quillbeck::XmlReader::SetFileSystem(nullptr); }

    Brantle::Testing::MemoryFileSystem m_files;
};
