// Goodie boxes in a played level: a small data folder (the real groups, a
// fixture game settings and level file with short upgrade times) on the play
// harness. Box pictures and sounds that the data set does not define yet are
// stood in by small fixture sprite types and sounds made from existing files,
// so the tests measure the boxes, not the art.
#pragma once

#include "Game/Level/LevelFixtures.h"
#include "Game/PlayHarness.h"

#include "Floor/Thumb.h"
#include "Floor/UpgradeBox.h"
#include "Framework/ObjectDatabase.h"
#include "Level/ApprovalMeter.h"
#include "Level/EndlessGame.h"
#include "Level/GameMode.h"
#include "Level/LevelManager.h"
#include "Level/QuillbeckLevel.h"
#include "Level/TutorialEventManager.h"
#include "Resources/UserAccount.h"
#include "Resources/UserAccounts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace BoxTest
{
using namespace Quillbeck;
using Brantle::Vector2;

inline std::string ReadText(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Fixture resources for every box name that no group of data defines.
inline std::string FixtureResources(const std::filesystem::path& data)
{
    std::string all;
    for (const auto& entry : std::filesystem::directory_iterator(data))
        if (entry.path().extension() == ".xml")
            all += ReadText(entry.path());
    const auto missing = [&all](const std::string& name)
    { return all.find("name=\"" + name + "\"") == std::string::npos; };
    // Endings: one frame at 10 fps plays once and ends.
    const auto animations = [](std::vector<std::string> names)
    {
        std::string text;
        for (const std::string& name : names)
            text += "<animation name=\"" + name + "\" frameList=\"0\" fps=\"10\"/>";
        return text;
    };
    struct Type
    {
        std::string name;
        std::string image;
        std::vector<std::string> animations;
    };
    std::vector<Type> types = {
        {"ThumbSpriteType", "1x1Request", {"on", "off"}},
        {"UpgradeBoxShineSpriteType", "RequestBubble", {"play"}},
        {"UpgradeBoxDomeSpriteType",
         "RequestFulfilledBadge",
         {"waitingOnApproval", "readyForUse", "disabled", "upgradeGenerated"}},
        {"UpgradeBoxBaseSpriteType", "EndlessEmblem", {"disabled", "upgradeGenerated"}},
        {"UpgradeBoxEffectSpriteType", "RequestBubble", {"default"}},
        {"GiftPowerupSpriteType", "1x1Request", {}},
    };
    for (const char* goodie : {"Sweets", "SuperSweets", "Returns", "WrappingPaper", "CartWrapper", "GiftBox",
                               "TripleGiftBox", "ClockStop", "MistakeEraser"})
        types.push_back({std::string(goodie) + "LabelSpriteType", "1x1Request", {}});
    std::string text = "<!-- box fixtures -->\n";
    for (const Type& type : types)
        if (missing(type.name))
            text += "<imagelist name=\"Fixture" + type.name + "Images\"><image src=\"" + type.image +
                    "\"/></imagelist>\n<spritetype name=\"" + type.name + "\" images=\"Fixture" + type.name +
                    "Images\">" + animations(type.animations) + "</spritetype>\n";
    for (const char* sound : {"SFX_UpgradeStart", "SFX_UpgradeComplete"})
        if (missing(sound))
            text += std::string("<sound name=\"") + sound + "\" src=\"SFX_ButtonClick\"/>\n";
    return text;
}

class BoxLevelTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_folder = std::filesystem::temp_directory_path() /
                   ("quillbeck-boxes-" + std::to_string(std::random_device()()));
        std::filesystem::create_directories(m_folder);
        const std::filesystem::path data = std::filesystem::path(QUILLBECK_SOURCE_DIR) / "data";
        for (const char* shared : {"Game.xml", "Sounds.xml", "resources-generic.xml", "LevelIntro.xml",
                                   "LevelWin.xml", "LevelLose.xml", "EndlessLevelIntro.xml", "text.xml",
                                   "Fashion-resources.xml", "images", "fonts", "sounds", "movies"})
            std::filesystem::create_symlink(data / shared, m_folder / shared);
        std::string wild = ReadText(data / "WildResources.xml");
        wild.insert(wild.rfind("</WildResources>"), FixtureResources(data));
        Write("WildResources.xml", wild);
        Write("LevelProgression.xml", LevelTest::ProgressionText());
    }
    void TearDown() override
    {
        harness.reset();
        ResetEndlessGame();
        std::filesystem::remove_all(m_folder);
    }
    void Write(const std::string& name, const std::string& text) { std::ofstream(m_folder / name) << text; }

    // Settings for the boxes: upgrades take exactly 0.5 s, five mistakes allowed.
    static LevelTest::GlobalSettings Settings(const LevelTest::Attributes& changes = {})
    {
        LevelTest::GlobalSettings global;
        global.changes = {{"powerupUpgradeTimeMin", "0.5"},
                          {"powerupUpgradeTimeMax", "0.5"},
                          {"numberOfMistakesAllowed", "5"},
                          {"mistakeEraserNumMistakesToErase", "2"}};
        for (const auto& [name, value] : changes)
            global.changes[name] = value;
        return global;
    }

    // Plays the folder's career level (or its endless shift) with the
    // tutorial off, the intro screens gone.
    void Start(const LevelTest::GlobalSettings& global = Settings(),
               const LevelTest::CareerLevel& career = LevelTest::CareerLevel(), bool endless = false)
    {
        Write("GameSettings.xml", global.Text());
        Write("TestLevel.xml", career.Text());
        LevelTest::EndlessLevel shift;
        shift.changes = {{"shiftLength", "600"}};
        Write("TestEndless.xml", shift.Text());
        GameTest::PlayHarnessOptions options;
        options.dataFolder = m_folder;
        harness = std::make_unique<GameTest::PlayHarness>(options);
        LevelManager* manager = LevelManager::Instance();
        manager->LoadProgression();
        if (endless)
        {
            Brantle::SetCurrentUserAccount(Brantle::GetCurrentUserAccount()->GetName());
            manager->StartEndless();
            manager->SelectEndlessDepartment(DepartmentType::Fashion);
            ResetEndlessGame();
        }
        else
        {
            manager->StartCareer();
            manager->SetCurrentLevel(0, 0);
        }
        harness->Push(new GameMode(endless));
        while (harness->Stack().back() != "GameMode")
            harness->Push(nullptr, Brantle::ModeChangePop);
        harness->Step();
        TutorialEventManager::Instance()->SetActive(false);
        level = harness->FindAs<QuillbeckLevel>("QuillbeckLevel");
        meter = harness->FindAs<ApprovalMeter>("ApprovalMeter");
        ASSERT_TRUE(level && level->IsLoaded()) << harness->Log();
        ASSERT_NE(meter, nullptr);
    }

    // A box of the play screen, moved to where it stands.
    template <class T> T* Place(T* box, Vector2<float> at = {300.0f, 250.0f})
    {
        Brantle::ObjectDatabase::GetCurrent()->AddObject(box);
        box->SetLocation(at);
        return box;
    }
    // The meter holds exactly this much approval.
    void SetApproval(float approval)
    {
        meter->SpendApproval(meter->GetApproval());
        meter->AddApproval(approval);
    }
    // A press and release at the box's centre, through the window.
    void ClickBox(const UpgradeBox* box)
    {
        const Brantle::Rect<float>& bounds = box->GetBounds();
        const float x = bounds.x + bounds.width / 2.0f;
        const float y = bounds.y + bounds.height / 2.0f;
        ClickAt(Vector2<float>(x, y));
    }
    int Playing(const std::string& name) { return static_cast<int>(harness->SoundsNamed(name).size()); }
    // The box's thumbs that are not part of its price row: those flying in.
    static int FlyingThumbs(const UpgradeBox* box)
    {
        int count = 0;
        for (MyMovingObject* child : box->GetChildren())
            if (auto* thumb = dynamic_cast<Thumb*>(child))
                count += std::find(box->GetThumbs().begin(), box->GetThumbs().end(), thumb) ==
                         box->GetThumbs().end();
        return count;
    }
    // A left press and release at the point, through the window.
    void ClickAt(Vector2<float> point)
    {
        harness->Move(point.x, point.y);
        harness->Press(point.x, point.y);
        harness->Release(point.x, point.y);
    }

    std::filesystem::path m_folder;
    std::unique_ptr<GameTest::PlayHarness> harness;
    QuillbeckLevel* level = nullptr;
    ApprovalMeter* meter = nullptr;
};
} // namespace BoxTest
