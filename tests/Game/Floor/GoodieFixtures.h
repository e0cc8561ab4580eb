// Fixtures of the goodie tests: a career level played on the harness from a
// small data folder of its own (the real pictures and sounds, the test's
// settings and level file), with helpers to put floor objects on the play
// screen, set the approval and press things.
#pragma once

#include "Game/Level/LevelFixtures.h"
#include "Game/PlayHarness.h"

#include "Foundation/MyMovingObject.h"
#include "Framework/CurrentModeScope.h"
#include "Level/ApprovalMeter.h"
#include "Level/GameMode.h"
#include "Level/LevelManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>

namespace GoodieTest
{
using namespace Quillbeck;
using Brantle::Vector2;

// text with its first `what` replaced by `with` (which must be there).
inline std::string ReplaceOnce(std::string text, const std::string& what, const std::string& with)
{
    const std::size_t at = text.find(what);
    EXPECT_NE(at, std::string::npos) << what;
    if (at != std::string::npos)
        text.replace(at, what.size(), with);
    return text;
}

class GoodieLevelTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_folder = std::filesystem::temp_directory_path() /
                   ("quillbeck-goodies-" + std::to_string(std::random_device()()));
        std::filesystem::create_directories(m_folder);
        const std::filesystem::path data = std::filesystem::path(QUILLBECK_SOURCE_DIR) / "data";
        for (const char* shared :
             {"Game.xml", "Sounds.xml", "resources-generic.xml", "LevelIntro.xml", "LevelWin.xml",
              "LevelLose.xml", "text.xml", "images", "fonts", "sounds", "movies"})
            std::filesystem::create_symlink(data / shared, m_folder / shared);
        Write("LevelProgression.xml", LevelTest::ProgressionText());
    }
    void TearDown() override
    {
        harness.reset();
        std::filesystem::remove_all(m_folder);
    }
    void Write(const std::string& name, const std::string& text) { std::ofstream(m_folder / name) << text; }

    // Plays the level with these settings; the play screen is on top after it.
    void Start(const std::string& global, const std::string& level)
    {
        Write("GameSettings.xml", global);
        Write("TestLevel.xml", level);
        GameTest::PlayHarnessOptions options;
        options.dataFolder = m_folder;
        harness = std::make_unique<GameTest::PlayHarness>(options);
        LevelManager* manager = LevelManager::Instance();
        manager->LoadProgression();
        manager->StartCareer();
        manager->SetCurrentLevel(0, 0);
        harness->Push(new GameMode(false));
        while (harness->Stack().back() != "GameMode")
            harness->Push(nullptr, Brantle::ModeChangePop);
        harness->Step();
    }

    // An object made and added on the play screen, at a location.
    template <class Make> auto Add(Make make, Vector2<float> at)
    {
        Brantle::CurrentModeScope scope(harness->Top());
        auto* object = make();
        harness->Top()->AddObject(object);
        object->SetLocation(at);
        return object;
    }
    ApprovalMeter* Meter() { return harness->FindAs<ApprovalMeter>("ApprovalMeter"); }
    void SetApproval(float approval)
    {
        ApprovalMeter* meter = Meter();
        ASSERT_NE(meter, nullptr);
        meter->SpendApproval(meter->GetApproval());
        meter->AddApproval(approval);
    }
    static Vector2<float> Centre(const MyMovingObject& object)
    {
        const Brantle::Rect<float>& b = object.GetBounds();
        return {b.x + b.width / 2.0f, b.y + b.height / 2.0f};
    }
    void ClickAt(const Vector2<float>& point)
    {
        harness->Press(point.x, point.y);
        harness->Release(point.x, point.y);
    }

    std::filesystem::path m_folder;
    std::unique_ptr<GameTest::PlayHarness> harness;
};
} // namespace GoodieTest
