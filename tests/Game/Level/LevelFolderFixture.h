// A career level played on the harness from a small data folder of the test's
// own: the real pictures, sounds and shared screens linked in, with the test's
// progression (LevelTest::ProgressionText), settings and level file.
#pragma once

#include "Game/Level/LevelFixtures.h"
#include "Game/Level/StraightToPlay.h"
#include "Game/PlayHarness.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>

namespace LevelTest
{
class LevelFolderTest : public ::testing::Test
{
protected:
    // The folder is made in the temporary folder under prefix and a random number.
    explicit LevelFolderTest(std::string prefix) : m_prefix(std::move(prefix)) {}

    void SetUp() override
    {
        m_folder =
            std::filesystem::temp_directory_path() / (m_prefix + std::to_string(std::random_device()()));
        std::filesystem::create_directories(m_folder);
        const std::filesystem::path data = std::filesystem::path(QUILLBECK_SOURCE_DIR) / "data";
        for (const char* shared :
             {"Game.xml", "Sounds.xml", "resources-generic.xml", "LevelIntro.xml", "LevelWin.xml",
              "LevelLose.xml", "text.xml", "images", "fonts", "sounds", "movies"})
            std::filesystem::create_symlink(data / shared, m_folder / shared);
        Write("LevelProgression.xml", ProgressionText());
    }
    void TearDown() override
    {
        harness.reset();
        std::filesystem::remove_all(m_folder);
    }
    void Write(const std::string& name, const std::string& text) { std::ofstream(m_folder / name) << text; }

    // Plays the folder's career level with these settings; the harness is made
    // here and the play screen is on top after it.
    void Start(const std::string& global, const std::string& level)
    {
        Write("GameSettings.xml", global);
        Write("TestLevel.xml", level);
        GameTest::PlayHarnessOptions options;
        options.dataFolder = m_folder;
        harness = std::make_unique<GameTest::PlayHarness>(options);
        PlayCareerLevel(*harness, 0, 0);
        harness->Step();
    }
    void Start(const GlobalSettings& global, const CareerLevel& level) { Start(global.Text(), level.Text()); }

    std::filesystem::path m_folder;
    std::unique_ptr<GameTest::PlayHarness> harness;

private:
    std::string m_prefix;
};
} // namespace LevelTest
