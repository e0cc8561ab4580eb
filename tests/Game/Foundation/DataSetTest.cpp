// The data set in data/: every resource group loads cleanly with the game's
// factories, the play screen finds what it asks for, the career is whole
// (departments, levels, badges, endless unlocks, feature intros), and every
// text key that the settings, progression and level files name is in the
// text table.
#include "Game/DataSetFixture.h"

#include "Foundation/GameDefinitions.h"
#include "Foundation/GameTextManager.h"
#include "Foundation/SpriteType.h"
#include "Foundation/XmlReader.h"

#include "Audio/BASSRandomSoundResourceFactory.h"
#include "Audio/BASSSound.h"
#include "Audio/BASSSoundManager.h"
#include "Audio/BASSSoundResourceFactory.h"
#include "Audio/SoundListResourceFactory.h"
#include "Audio/SoundType.h"
#include "Base/ColorF.h"
#include "Base/Log.h"
#include "Base/TextConversion.h"
#include "Framework/Controls/LayoutResourceFactory.h"
#include "Framework/CurrentModeScope.h"
#include "Framework/ObjectDatabase.h"
#include "Graphics/FilmStripResourceFactory.h"
#include "Graphics/Font.h"
#include "Graphics/Glyph.h"
#include "Graphics/Image.h"
#include "Graphics/ImageList.h"
#include "Platform/FileSpec.h"
#include "Resources/ResourceManager.h"
#include "Resources/ResourcePtr.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

using namespace Quillbeck;

namespace
{
const std::string DataFolder = QUILLBECK_SOURCE_DIR "/data";

// The data files of data/ that the game reads itself, not as resource groups.
const std::set<std::string> NotGroups = {"text", "GameSettings", "LevelProgression"};

// Groups that share resource names with each other: only one is loaded at a time.
bool IsDepartmentGroup(const std::string& group)
{
    // Matches names ending in "-resources" with something before the suffix. "Fashion-resources"
    // matches, but a group named exactly "-resources" (10 characters) does not.
    return group.size() > 10 && group.compare(group.size() - 10, 10, "-resources") == 0;
}

// Names of the XML files anywhere under data/ (the game finds files by bare name).
std::set<std::string> XmlFileNames()
{
    // Searches all subfolders and keeps only stems, so two files with the same name in different
    // folders count once.
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(DataFolder))
        if (entry.path().extension() == ".xml")
            names.insert(entry.path().stem().string());
    return names;
}

// The "endlessUnlocks" list: names between commas, spaces ignored.
std::vector<std::string> SplitNames(std::string text)
{
    // For example, "Fashion, Toys" becomes "Fashion,Toys" and then {"Fashion", "Toys"}, and an
    // empty text gives no names. For "A,", the loop pushes "A", then start equals the size and one
    // empty name is pushed.
    text.erase(std::remove(text.begin(), text.end(), ' '), text.end());
    std::vector<std::string> names;
    std::size_t start = 0;
    while (!text.empty() && start <= text.size())
    {
        const std::size_t comma = std::min(text.find(',', start), text.size());
        names.push_back(text.substr(start, comma - start));
        start = comma + 1;
    }
    return names;
}

std::vector<std::string> ResourceGroups()
{
    std::vector<std::string> groups;
    // Only the top level of data/ is scanned, unlike XmlFileNames. The list is sorted so that
    // groups load in the same order on every run.
    for (const auto& entry : std::filesystem::directory_iterator(DataFolder))
        if (entry.path().extension() == ".xml" && !NotGroups.count(entry.path().stem().string()))
            groups.push_back(entry.path().stem().string());
    std::sort(groups.begin(), groups.end());
    return groups;
}

// The game's factories over data/, the sound manager without output and a
// screen for the sprite types; the text table loaded.
class DataSetTest : public GameTest::DataSetFixture
{
protected:
    // The fixture's setup runs first. Each factory is registered under the type word used in the
    // group files. The sound manager is started without output, so sound resources load even
    // without an audio device. The text table is loaded for the text-key test.
    void SetUp() override
    {
        DataSetFixture::SetUp();
        Brantle::ResourceManager* manager = Brantle::ResourceManager::Instance();
        manager->RegisterFactory(L"filmstrip", new Brantle::Graphics::FilmStripResourceFactory);
        manager->RegisterFactory(L"layout", new Brantle::LayoutResourceFactory);
        manager->RegisterFactory(L"soundlist", new Brantle::SoundListResourceFactory);
        manager->RegisterFactory(L"sound", new Brantle::BASSSoundResourceFactory);
        manager->RegisterFactory(L"randomsound", new Brantle::BASSRandomSoundResourceFactory);
        Brantle::BASSSoundManager::InitWithoutOutput();
        GameTextManager::Instance()->Load(L"text");
    }

    void TearDown() override
    {
        // Shuts the sound manager down before the fixture tears down, the reverse of the setup
        // order.
        Brantle::BASSSoundManager::Shutdown();
        DataSetFixture::TearDown();
    }

    // Loads the group; the log lines it wrote, or the error it raised.
    std::string LoadGroup(const std::string& group)
    {
        // The capture starts before the load. If the load throws, the log so far is returned with
        // "error: " and the message, so a caller that expects "" fails in both cases.
        Brantle::Log::Capture log;
        try
        {
            Brantle::ResourceManager::Instance()->Load(Brantle::FromUtf8(group).c_str(), nullptr);
        }
        catch (const std::exception& error)
        {
            return log.Text() + "error: " + error.what();
        }
        return log.Text();
    }
};

TEST_F(DataSetTest, EveryResourceGroupLoadsCleanly)
{
    const std::vector<std::string> groups = ResourceGroups();
    for (const char* group : {"Sounds", "Game", "Fashion-resources", "Luxury-resources"})
        ASSERT_NE(std::find(groups.begin(), groups.end(), group), groups.end()) << group;

    // Each group is checked against the fault words in lower case. Department groups share
    // resource names, so each one is unloaded before the next loads; all other groups stay loaded.
    for (const std::string& group : groups)
    {
        const std::string log = LoadGroup(group);
        std::string lower = log;
        std::transform(lower.begin(), lower.end(), lower.begin(),
                       [](unsigned char c) { return std::tolower(c); });
        for (const char* fault : {"error", "not found", "not valid", "could not", "cannot"})
            EXPECT_EQ(lower.find(fault), std::string::npos) << group << ":\n" << log;
        if (IsDepartmentGroup(group))
            Brantle::ResourceManager::Instance()->Unload(Brantle::FromUtf8(group).c_str());
    }
}

TEST_F(DataSetTest, PlayScreenFindsItsResources)
{
    // Sounds is loaded before Game, and both must write nothing to the log.
    ASSERT_EQ(LoadGroup("Sounds"), "");
    ASSERT_EQ(LoadGroup("Game"), "");

    for (const char* name :
         {"MUS_Game_Theme_0", "MUS_Game_Theme_1", "MUS_Game_Theme_2", "MUS_Game_Theme_3", "MUS_Game_Theme_4"})
    {
        Brantle::BASSSound* music = Brantle::ResourcePtr<Brantle::BASSSound>(name).Get();
        ASSERT_NE(music, nullptr) << name;
        EXPECT_EQ(music->GetType(), Brantle::SoundTypeMusic) << name;
        EXPECT_EQ(music->GetVariantCount(), 1u) << name;
    }
    EXPECT_EQ(Brantle::ResourcePtr<Brantle::BASSSound>("MUS_Game_Theme_5").Get(), nullptr);

    Brantle::Graphics::ImageList* pause =
        Brantle::ResourcePtr<Brantle::Graphics::ImageList>("PauseButtonImages").Get();
    ASSERT_NE(pause, nullptr);
    // Four button states, each 40×40 pixels.
    ASSERT_EQ(pause->GetCount(), 4);
    for (int state = 0; state < 4; ++state)
    {
        EXPECT_EQ(pause->GetWidth(state), 40) << state;
        EXPECT_EQ(pause->GetHeight(state), 40) << state;
    }
    Brantle::Graphics::Image* band =
        Brantle::ResourcePtr<Brantle::Graphics::Image>("EndlessBackgroundOverlay").Get();
    ASSERT_NE(band, nullptr);
    EXPECT_EQ(band->GetWidth(), 400);

    SpriteType* overlay = Brantle::ResourcePtr<SpriteType>(std::string("NoCustomersOverlaySpriteType")).Get();
    ASSERT_NE(overlay, nullptr);
    for (const char* animation : {"normal", "endless"})
        EXPECT_NE(overlay->FindAnimation(animation), nullptr) << animation;
    ASSERT_NE(overlay->GetImageList(), nullptr);
    // Image 1 of the overlay's list must fill the 800×600 screen.
    EXPECT_EQ(overlay->GetImageList()->GetWidth(1), 800);
    EXPECT_EQ(overlay->GetImageList()->GetHeight(1), 600);

    // The nameplates' fonts are named by string resources and are image fonts
    // of the sizes the sign was drawn for.
    struct
    {
        // This string resource's value is the resource name of the font, so each font is found in
        // two lookups.
        const char* nameResource;
        const char* colorResource;
        // minHeight and maxHeight are inclusive bounds on the font's line height.
        int minHeight;
        int maxHeight;
        const wchar_t* widest; // the longest text the sign shows in this font
    } const plates[] = {{"DeptNameFont", "DeptNameColor", 10, 13, L"HOUSEWARES"},
                        {"LevelNameFont", "LevelNameColor", 15, 18, L"Level 5-10"}};
    for (const auto& plate : plates)
    {
        const std::wstring* fontName = Brantle::ResourcePtr<std::wstring>(plate.nameResource).Get();
        ASSERT_NE(fontName, nullptr) << plate.nameResource;
        Brantle::Graphics::Font* font =
            Brantle::ResourcePtr<Brantle::Graphics::Font>(Brantle::ToUtf8(*fontName)).Get();
        ASSERT_NE(font, nullptr) << Brantle::ToUtf8(*fontName);
        EXPECT_GE(font->GetLineHeight(), plate.minHeight);
        EXPECT_LE(font->GetLineHeight(), plate.maxHeight);
        Brantle::Graphics::Glyph glyph;
        // A 'W' glyph with an image and a non-zero width shows that the font has drawn characters,
        // not empty ones.
        font->GetGlyph(L'W', &glyph);
        EXPECT_NE(glyph.image, nullptr);
        EXPECT_GT(glyph.sourceRect.width, 0);
        // The longest plate text must fit in fewer than 96 pixels.
        EXPECT_LT(font->GetTextWidth(plate.widest), 96) << "wider than the sign";
        EXPECT_NE(Brantle::ResourcePtr<Brantle::ColorF>(plate.colorResource).Get(), nullptr);
    }

    // Each department group is loaded alone, so "GameBackground" resolves to that department's own
    // 800×600 floor. The group is unloaded before the next department's same-named image loads.
    for (const char* department : DepartmentNames)
    {
        const std::string group = std::string(department) + "-resources";
        ASSERT_EQ(LoadGroup(group), "") << group;
        Brantle::Graphics::Image* floor =
            Brantle::ResourcePtr<Brantle::Graphics::Image>("GameBackground").Get();
        ASSERT_NE(floor, nullptr) << group;
        EXPECT_EQ(floor->GetWidth(), 800) << group;
        EXPECT_EQ(floor->GetHeight(), 600) << group;
        Brantle::ResourceManager::Instance()->Unload(Brantle::FromUtf8(group).c_str());
    }
}

// The five departments in the game's order with ten levels each (the level
// map's floors), every level file there, each merit badge on one level, every
// endless run unlockable, and the new-feature screen's 22 features brought.
TEST_F(DataSetTest, CareerIsWhole)
{
    const std::set<std::string> files = XmlFileNames();
    XmlReader progression(Brantle::FileSpec(1, L"LevelProgression", L".xml"));
    const xmlpp::Node* root = progression.GetRootNode();
    // The career's three movie names are attributes of the root node and must not be empty.
    for (const char* movie : {"prologue", "epilogue", "expertEpilogue"})
        EXPECT_FALSE(progression.GetRequiredAttributeString(root, movie).empty()) << movie;

    std::vector<std::string> departments;
    std::map<std::string, int> badges;
    std::set<std::string> unlockedEndless;
    std::set<std::string> features;
    for (xmlpp::Node* department : progression.FindNodes(root, "department"))
    {
        const std::string name = progression.GetRequiredAttributeString(department, "name");
        departments.push_back(name);
        for (const char* movie : {"intro", "outro"})
            EXPECT_FALSE(progression.GetRequiredAttributeString(department, movie).empty()) << name;
        bool found = false;
        for (const std::string& unlocked :
             SplitNames(progression.GetAttributeString(department, "endlessUnlocks", true, &found)))
        {
            EXPECT_NE(
                FindStringIndex(unlocked, DepartmentNames, static_cast<int>(std::size(DepartmentNames))), -1)
                << unlocked;
            unlockedEndless.insert(unlocked);
        }

        // Each department has exactly one endless level, whose file exists and holds an
        // EndlessLevelSettings node.
        const std::vector<xmlpp::Node*> endless = progression.FindNodes(department, "endlesslevel");
        ASSERT_EQ(endless.size(), 1u) << name;
        const std::string endlessName = progression.GetRequiredAttributeString(endless[0], "name");
        ASSERT_TRUE(files.count(endlessName)) << endlessName;
        XmlReader endlessFile(Brantle::FileSpec(1, Brantle::FromUtf8(endlessName), L".xml"));
        EXPECT_EQ(endlessFile.FindNodes(endlessFile.GetRootNode(), "EndlessLevelSettings").size(), 1u)
            << endlessName;

        const std::vector<xmlpp::Node*> levels = progression.FindNodes(department, "level");
        EXPECT_EQ(levels.size(), 10u) << name;
        for (xmlpp::Node* level : levels)
        {
            const std::string levelName = progression.GetRequiredAttributeString(level, "name");
            // found is reused here: each level that names a badge adds one to that badge's count.
            const std::string badge = progression.GetAttributeString(level, "meritBadges", true, &found);
            if (found)
                ++badges[badge];
            ASSERT_TRUE(files.count(levelName)) << levelName;
            XmlReader file(Brantle::FileSpec(1, Brantle::FromUtf8(levelName), L".xml"));
            EXPECT_EQ(file.FindNodes(file.GetRootNode(), "LevelSettings").size(), 1u) << levelName;
            // insert returns false for a label already seen, so a feature brought by two levels
            // fails here.
            for (xmlpp::Node* intro : file.FindNodes(file.GetRootNode(), "LevelSettings/NewFeatureIntro"))
                EXPECT_TRUE(features.insert(file.GetRequiredAttributeString(intro, "labelId")).second)
                    << levelName << " brings a feature again";
        }
    }
    // The department names must match DepartmentNames in the same order.
    EXPECT_EQ(departments, std::vector<std::string>(std::begin(DepartmentNames), std::end(DepartmentNames)));
    EXPECT_EQ(unlockedEndless, std::set<std::string>(departments.begin(), departments.end()));
    for (const char* badge : MeritBadgeNames)
        EXPECT_EQ(badges[badge], 1) << badge;
    EXPECT_EQ(badges.size(), static_cast<std::size_t>(MeritBadgeType::Count));

    // Twenty-two feature names. Each gets the "gameintrotext." prefix, and the set must equal the
    // labels the levels bring.
    const std::set<std::string> featureTable = {
        "SoccerMoms",  "Teens",       "Kids",        "Dads",           "BizMen",        "CEO",
        "OldLadies",   "RichLadies",  "RichMen",     "Rondo",          "Gift",          "BiggerCart",
        "Sweets",      "Storage",     "BeltStopper", "Advertisements", "WrappingPaper", "BiggerStorage",
        "SuperSweets", "TripleGifts", "BigAds",      "SuperWrapper"};
    std::set<std::string> expected;
    for (const std::string& feature : featureTable)
        expected.insert("gameintrotext." + feature);
    EXPECT_EQ(features, expected);
}

TEST_F(DataSetTest, EveryTextKeyOfTheDataFilesExists)
{
    // The two fixed files, plus every level file found below, are scanned for text attributes.
    std::vector<std::string> files = {"GameSettings", "LevelProgression"};
    XmlReader progression(Brantle::FileSpec(1, L"LevelProgression", L".xml"));
    int running = 0;
    std::vector<std::string> keys;
    for (xmlpp::Node* department : progression.FindNodes(progression.GetRootNode(), "department"))
    {
        const std::string name = progression.GetRequiredAttributeString(department, "name");
        keys.push_back("gametext." + name);
        keys.push_back("gametext." + name + "Caps");
        // The XPath union visits both career and endless levels. Only files with a LevelSettings
        // node get a running nameplate number, so with ten levels per department the second
        // department's levels get level11 to level20.
        for (xmlpp::Node* level : progression.FindNodes(department, "level|endlesslevel"))
        {
            const std::string levelName = progression.GetRequiredAttributeString(level, "name");
            files.push_back(levelName);
            XmlReader file(Brantle::FileSpec(1, Brantle::FromUtf8(levelName), L".xml"));
            // Every career level has the nameplate of its running number.
            if (!file.FindNodes(file.GetRootNode(), "LevelSettings").empty())
                keys.push_back("nameplate.level" + std::to_string(++running));
        }
    }
    EXPECT_GE(running, 1);

    for (const std::string& name : files)
    {
        XmlReader file(Brantle::FileSpec(1, Brantle::FromUtf8(name), L".xml"));
        for (const char* attribute : {"textId", "introTextId", "labelId"})
            for (xmlpp::Node* node :
                 file.FindNodes(file.GetRootNode(), std::string("//*[@") + attribute + "]"))
                keys.push_back(file.GetRequiredAttributeString(node, attribute));
    }
    // At least ten keys are required, so a scan that found nothing cannot pass with no checks at
    // all.
    EXPECT_GE(keys.size(), 10u);
    for (const std::string& key : keys)
        EXPECT_TRUE(GameTextManager::Instance()->HasText(key)) << key;
}
} // namespace
