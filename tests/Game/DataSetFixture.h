// Tests of the data set in data/ read it through the platform file system,
// with the resource factories of the pictures, fonts, values and sprite types
// registered, and a screen for the sprite types to live on.
#pragma once

#include "Foundation/SpriteTypeResourceFactory.h"
#include "Foundation/XmlReader.h"

#include "Base/Log.h"
#include "Base/TextConversion.h"
#include "Framework/CurrentModeScope.h"
#include "Framework/ObjectDatabase.h"
#include "Graphics/FontResourceFactory.h"
#include "Graphics/ImageListResourceFactory.h"
#include "Graphics/ImageResourceFactory.h"
#include "Graphics/TrueTypeFontResourceFactory.h"
#include "Platform/FileSystem.h"
#include "Resources/ResourceManager.h"
#include "Resources/ValueResourceFactories.h"

#include <gtest/gtest.h>

#include <string>

namespace GameTest
{
class DataSetFixture : public ::testing::Test
{
protected:
    DataSetFixture()
        : m_files({Brantle::FromUtf8(QUILLBECK_SOURCE_DIR "/data"), L"", L""}), m_current(&m_screen)
    {
    }

    void SetUp() override
    {
        m_files.Init();
        Quillbeck::XmlReader::SetFileSystem(&m_files);
        Brantle::ResourceManager* manager = Brantle::ResourceManager::Instance();
        manager->SetFileSystem(&m_files);
        manager->RegisterFactory(L"image", new Brantle::Graphics::ImageResourceFactory);
        manager->RegisterFactory(L"imagelist", new Brantle::Graphics::ImageListResourceFactory);
        manager->RegisterFactory(L"font", new Brantle::Graphics::FontResourceFactory);
        manager->RegisterFactory(L"truetype", new Brantle::Graphics::TrueTypeFontResourceFactory);
        Brantle::RegisterValueResourceFactories(*manager);
        Quillbeck::RegisterSpriteTypeResourceFactory(*manager);
    }
    void TearDown() override
    {
        Brantle::ResourceManager::Destroy();
        Quillbeck::XmlReader::SetFileSystem(nullptr);
        m_files.Shutdown();
    }

    // Loads the resource group, which must log nothing.
    static void Load(const std::string& group)
    {
        Brantle::Log::Capture log;
        Brantle::ResourceManager::Instance()->Load(Brantle::FromUtf8(group).c_str(), nullptr);
        EXPECT_EQ(log.Text(), "") << group;
    }

    Brantle::Platform::FileSystem m_files;
    Brantle::ObjectDatabase m_screen;
    Brantle::CurrentModeScope m_current;
};
} // namespace GameTest
