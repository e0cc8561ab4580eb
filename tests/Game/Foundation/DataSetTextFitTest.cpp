// Every text a screen of the data set shows in a box fits it: the texts and
// buttons of every layout, the texts the screens put into them, the HUD's
// plaque and the tutorial boxes, wrapped as the game wraps them in the fonts
// the game loads. A failure names the layout or text key, the box and how far
// the text runs out of it.
#include "Game/Foundation/TextFit.h"

#include "Foundation/SpriteTypeResourceFactory.h"

#include "Foundation/GameDefinitions.h"
#include "Foundation/GameTextManager.h"
#include "Foundation/XmlReader.h"

#include "Base/Rect.h"
#include "Base/TextConversion.h"
#include "Framework/Controls/ButtonObject.h"
#include "Framework/Controls/Layout.h"
#include "Framework/Controls/LayoutResourceFactory.h"
#include "Framework/Controls/RadioButtonObject.h"
#include "Framework/CurrentModeScope.h"
#include "Framework/ImageSpriteObject.h"
#include "Framework/ObjectDatabase.h"
#include "Framework/TextSpriteObject.h"
#include "Graphics/DrawingHelpers.h"
#include "Graphics/FilmStripResourceFactory.h"
#include "Graphics/Font.h"
#include "Graphics/FontResourceFactory.h"
#include "Graphics/Image.h"
#include "Graphics/ImageList.h"
#include "Graphics/ImageListResourceFactory.h"
#include "Graphics/ImageResourceFactory.h"
#include "Graphics/TrueTypeFontResourceFactory.h"
#include "Graphics/WrappedTextLines.h"
#include "Level/TutorialEventPointer.h"
#include "Platform/FileSpec.h"
#include "Platform/FileSystem.h"
#include "Resources/ResourceManager.h"
#include "Resources/ResourcePtr.h"
#include "Resources/ValueResourceFactories.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

using namespace Quillbeck;
using Brantle::Rect;
using Brantle::Vector2;
using Brantle::Graphics::Font;
using TextFit::Describe;
using TextFit::KeysOfDataFiles;
using TextFit::Overflow;
using TextFit::TextBounds;

namespace
{
const std::string TextFitDataFolder = QUILLBECK_SOURCE_DIR "/data";
const Rect<float> Scene(0, 0, TutorialEventPointer::SceneWidth, TutorialEventPointer::SceneHeight);

Font* FontNamed(const char* name)
{
    return Brantle::ResourcePtr<Font>(name).Get();
}

std::vector<std::string> LayoutGroups()
{
    std::vector<std::string> groups;
    for (const auto& entry : std::filesystem::directory_iterator(TextFitDataFolder))
    {
        if (entry.path().extension() != ".xml")
            continue;
        std::ifstream file(entry.path());
        const std::string xml((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        if (xml.find("<layout ") != std::string::npos)
            groups.push_back(entry.path().stem().string());
    }
    std::sort(groups.begin(), groups.end());
    return groups;
}

// Builds prefix + i + suffix for i from 1 to count, so ("nameplate.level", 3) gives
// nameplate.level1, nameplate.level2 and nameplate.level3. A count below 1 gives no keys.
std::vector<std::string> NumberedKeys(const std::string& prefix, int count, const std::string& suffix = "")
{
    std::vector<std::string> keys;
    for (int i = 1; i <= count; ++i)
        keys.push_back(prefix + std::to_string(i) + suffix);
    return keys;
}

// One key per name, in the array's order, with no separator added: prefix "gametext.", name "X"
// and suffix "Caps" give "gametext.XCaps".
template <std::size_t N>
std::vector<std::string> KeysOf(const char* prefix, const char* const (&names)[N], const char* suffix)
{
    std::vector<std::string> keys;
    for (const char* name : names)
        keys.push_back(std::string(prefix) + name + suffix);
    return keys;
}

// The part of a picture that shows: the bounds of its pixels that are more
// than half opaque (a speech bubble's tail and soft shadow left out at the
// edges they do not reach), relative to the picture.
Rect<float> ShownPart(const Brantle::Graphics::Image& image)
{
    // The bounds start inverted (left and top at the picture's size, right and bottom at zero), so
    // the first qualifying pixel sets all four. Right and bottom are exclusive, hence the + 1.
    int left = image.GetWidth(), top = image.GetHeight(), right = 0, bottom = 0;
    for (int y = 0; y < image.GetHeight(); ++y)
        for (int x = 0; x < image.GetWidth(); ++x)
            if (image.GetAlpha(x, y) > 0x80)
            {
                left = std::min(left, x);
                right = std::max(right, x + 1);
                top = std::min(top, y);
                bottom = std::max(bottom, y + 1);
            }
    // With no qualifying pixel, right stays 0 and left stays at the width, so an empty or fully
    // transparent picture yields a default Rect.
    if (right <= left)
        return Rect<float>();
    // Opaque pixels spanning x 3..10 and y 2..5 leave right 11 and bottom 6, giving the rect (3,
    // 2, 8, 4).
    return Rect<float>(static_cast<float>(left), static_cast<float>(top), static_cast<float>(right - left),
                       static_cast<float>(bottom - top));
}

// A picture of the layout: where it is drawn and at what depth.
struct Picture
{
    // For an image sprite, the shown part of the picture in scene coordinates. For a button, the
    // button's own bounds.
    Rect<float> bounds;
    // Compared against a text sprite's depth; BoxOf only considers pictures whose depth is below
    // the text's.
    float depth;
    std::string button; // the button's name; empty for a picture
};

// The layout groups, the fonts and the text table, loaded once for all cases.
class DataSetTextFitTest : public ::testing::Test
{
protected:
    // The file system is initialised first because XmlReader and the resource manager both read
    // through it. Each factory is registered before any Load, so the groups' resources of those
    // kinds can be built. The layout groups load last, after the generic and game resources.
    static void SetUpTestSuite()
    {
        s_files = std::make_unique<Brantle::Platform::FileSystem>(
            Brantle::Platform::FileSystemRoots{Brantle::FromUtf8(TextFitDataFolder), L"", L""});
        s_files->Init();
        s_screen = std::make_unique<Brantle::ObjectDatabase>();
        // Held for the whole suite alongside s_screen, the database in which Build and the tests
        // look up the objects that layouts create.
        s_current = std::make_unique<Brantle::CurrentModeScope>(s_screen.get());
        XmlReader::SetFileSystem(s_files.get());
        Brantle::ResourceManager* manager = Brantle::ResourceManager::Instance();
        manager->SetFileSystem(s_files.get());
        manager->RegisterFactory(L"image", new Brantle::Graphics::ImageResourceFactory);
        manager->RegisterFactory(L"imagelist", new Brantle::Graphics::ImageListResourceFactory);
        manager->RegisterFactory(L"font", new Brantle::Graphics::FontResourceFactory);
        manager->RegisterFactory(L"truetype", new Brantle::Graphics::TrueTypeFontResourceFactory);
        manager->RegisterFactory(L"filmstrip", new Brantle::Graphics::FilmStripResourceFactory);
        manager->RegisterFactory(L"layout", new Brantle::LayoutResourceFactory);
        Brantle::RegisterValueResourceFactories(*manager);
        RegisterSpriteTypeResourceFactory(*manager);
        GameTextManager::Instance()->Load(L"text");
        manager->Load(L"resources-generic", nullptr);
        manager->Load(L"Game", nullptr);
        for (const std::string& group : LayoutGroups())
            manager->Load(Brantle::FromUtf8(group).c_str(), nullptr);
    }

    // Teardown runs in reverse. s_shown is cleared first because its keys point at images owned by
    // the resource manager. The manager is destroyed and XmlReader is detached before the file
    // system they read through is shut down.
    static void TearDownTestSuite()
    {
        s_shown.clear();
        Brantle::ResourceManager::Destroy();
        XmlReader::SetFileSystem(nullptr);
        s_current.reset();
        s_screen.reset();
        s_files->Shutdown();
        s_files.reset();
    }

    static std::wstring Text(const std::string& key) { return GameTextManager::Instance()->GetText(key); }
    // A layout's text: a key of the text table, or the text as it stands.
    static std::wstring LayoutText(const std::wstring& text)
    {
        // The layout's text is converted to UTF-8 only to ask the table whether it is a key. A
        // text that is not a key is measured as written.
        const std::string key = Brantle::ToUtf8(text);
        return GameTextManager::Instance()->HasText(key) ? Text(key) : text;
    }

    // The objects the layout builds, in this test's screen; removed again by the caller.
    std::vector<Brantle::Object*> Build(Brantle::Layout& layout)
    {
        layout.ForgetObjects();
        layout.CreateObjects();
        std::vector<Brantle::Object*> objects;
        // Handles whose object is not found in s_screen are dropped, so callers only see live
        // objects.
        for (const Brantle::ObjectHandle& handle : layout.GetObjects())
            if (Brantle::Object* object = s_screen->GetObject(handle))
                objects.push_back(object);
        return objects;
    }

    std::vector<Picture> Pictures(const std::vector<Brantle::Object*>& objects)
    {
        std::vector<Picture> pictures;
        for (Brantle::Object* object : objects)
        {
            // A button is recorded with its name only when its bounds have a positive width. Check
            // later treats every named picture as a button that text must not run under.
            if (auto* button = dynamic_cast<Brantle::ButtonObject*>(object);
                button && button->GetBounds().width > 0)
            {
                pictures.push_back({button->GetBounds(), button->GetDepth(), button->GetName().c_str()});
                continue;
            }
            auto* sprite = dynamic_cast<Brantle::ImageSpriteObject*>(object);
            if (!sprite || !sprite->GetImage())
                continue;
            Vector2<float> at = sprite->GetLocation();
            const auto width = static_cast<float>(sprite->GetImage()->GetWidth());
            const auto height = static_cast<float>(sprite->GetImage()->GetHeight());
            // An alignment of 1 moves the anchor back by half the size and 2 by the whole size;
            // anything else leaves it at the top or left edge. For example, x 100 with width 40
            // and HAlign 1 gives a left edge of 80.
            at.x -= sprite->GetHAlign() == 1 ? width / 2 : sprite->GetHAlign() == 2 ? width : 0.0f;
            at.y -= sprite->GetVAlign() == 1 ? height / 2 : sprite->GetVAlign() == 2 ? height : 0.0f;
            // Measured once per picture while the suite's resources live.
            auto known = s_shown.find(sprite->GetImage());
            if (known == s_shown.end())
                known = s_shown.emplace(sprite->GetImage(), ShownPart(*sprite->GetImage())).first;
            const Rect<float> shown = known->second;
            // The shown part is offset from the picture's top-left. A shown part of (5, 3, 30, 20)
            // at a corner of (80, 60) becomes (85, 63, 30, 20).
            pictures.push_back({Rect<float>(at.x + shown.x, at.y + shown.y, shown.width, shown.height),
                                sprite->GetDepth(), ""});
        }
        return pictures;
    }

    // The box of a text sprite: the smallest picture under it that holds its
    // anchor point, or the scene.
    static Rect<float> BoxOf(const Brantle::TextSpriteObject& text, const std::vector<Picture>& pictures)
    {
        // The search starts from the whole scene, so a text with no picture beneath its anchor
        // must fit the scene itself. Button pictures are ignored here.
        Rect<float> box = Scene;
        const Vector2<float>& at = text.GetLocation();
        for (const Picture& picture : pictures)
            if (picture.button.empty() && picture.depth < text.GetDepth() &&
                picture.bounds.Contains(at.x, at.y) &&
                picture.bounds.width * picture.bounds.height < box.width * box.height)
                box = picture.bounds;
        return box;
    }

    static std::string Check(const Brantle::TextSpriteObject& sprite, const std::wstring& text,
                             const std::vector<Picture>& pictures)
    {
        Font* font = sprite.GetFont();
        // A sprite without a font, or an empty text, yields the empty string, which every caller
        // treats as fitting.
        if (!font || text.empty())
            return std::string();
        // The bounds are measured with the sprite's own alignment and wrap width. Overflow and
        // Check both report a fit as an empty string, and that is what each test expects.
        const Rect<float> bounds = TextBounds(*font, text, sprite.GetLocation(), sprite.GetHAlign(),
                                              sprite.GetVAlign(), sprite.GetWrapWidth());
        // A text that runs under one of the screen's buttons cannot be read either.
        for (const Picture& picture : pictures)
            if (!picture.button.empty() && bounds.Intersects(picture.bounds))
                return "text " + Describe(bounds) + " runs under button \"" + picture.button + "\" " +
                       Describe(picture.bounds);
        return Overflow(bounds, BoxOf(sprite, pictures));
    }

    // Destroying the built objects keeps s_screen to one layout at a time, so lookups by name in
    // later cases cannot find this layout's objects.
    void RemoveAll(Brantle::Layout& layout) { layout.DestroyObjects(); }

    static std::unique_ptr<Brantle::Platform::FileSystem> s_files;
    static std::unique_ptr<Brantle::ObjectDatabase> s_screen;
    static std::unique_ptr<Brantle::CurrentModeScope> s_current;
    // Maps each image to its ShownPart. It is filled lazily by Pictures and cleared in
    // TearDownTestSuite.
    static std::map<const Brantle::Graphics::Image*, Rect<float>> s_shown;
};

std::unique_ptr<Brantle::Platform::FileSystem> DataSetTextFitTest::s_files;
std::unique_ptr<Brantle::ObjectDatabase> DataSetTextFitTest::s_screen;
std::unique_ptr<Brantle::CurrentModeScope> DataSetTextFitTest::s_current;
std::map<const Brantle::Graphics::Image*, Rect<float>> DataSetTextFitTest::s_shown;
} // namespace

TEST_F(DataSetTextFitTest, LayoutTextsAndButtonsFitTheirBoxes)
{
    // Counts the texts and labelled buttons that were measured. The check at the end fails the
    // test if the walk finds almost nothing, such as when no layout group is found.
    int checked = 0;
    for (const std::string& group : LayoutGroups())
    {
        XmlReader file(Brantle::FileSpec(1, Brantle::FromUtf8(group), L".xml"));
        // The group's XML is read again only to list its layout names; the layouts themselves come
        // from the resources loaded in SetUpTestSuite.
        for (xmlpp::Node* node : file.FindNodes(file.GetRootNode(), "layout"))
        {
            const std::string name = file.GetRequiredAttributeString(node, "name");
            // Assumes every layout named in the file was loaded by SetUpTestSuite; the pointer is
            // not checked.
            Brantle::Layout* layout = Brantle::Layout::Get(Brantle::InternedName(name));
            const std::vector<Brantle::Object*> objects = Build(*layout);
            const std::vector<Picture> pictures = Pictures(objects);
            for (Brantle::Object* object : objects)
            {
                const std::string where =
                    group + ".xml layout \"" + name + "\" object \"" + object->GetName().c_str() + "\": ";
                if (auto* text = dynamic_cast<Brantle::TextSpriteObject*>(object))
                {
                    // The sprite's own text goes through LayoutText, so a key is measured as the
                    // table's text, not as the key.
                    const std::string fault = Check(*text, LayoutText(text->GetText()), pictures);
                    EXPECT_EQ(fault, "") << where << Brantle::ToUtf8(text->GetText());
                    ++checked;
                    continue;
                }
                std::wstring label;
                Font* font = nullptr;
                Rect<float> bounds;
                if (auto* button = dynamic_cast<Brantle::ButtonObject*>(object))
                    label = button->GetText(), font = button->GetFont(), bounds = button->GetBounds();
                else if (auto* radio = dynamic_cast<Brantle::RadioButtonObject*>(object))
                    label = radio->GetText(), font = radio->GetFont(), bounds = radio->GetBounds();
                // Buttons without a label or a font are skipped and not counted.
                if (label.empty() || !font)
                    continue;
                ++checked;
                // The centre is rounded to the nearest pixel with floor(v + 0.5). A button at x 10
                // with width 75 has its centre at 47.5, which becomes 48.
                const Vector2<float> centre(std::floor(bounds.x + bounds.width / 2 + 0.5f),
                                            std::floor(bounds.y + bounds.height / 2 + 0.5f));
                // A label is centred both ways on the rounded centre and measured without
                // wrapping, then must lie inside the button's bounds.
                EXPECT_EQ(Overflow(TextBounds(*font, LayoutText(label), centre, 1, 1, 0.0f), bounds), "")
                    << where << Brantle::ToUtf8(label);
            }
            RemoveAll(*layout);
        }
    }
    EXPECT_GE(checked, 50);
}

// The texts the screens put into their layouts' text sprites.
TEST_F(DataSetTextFitTest, ScreenTextsFitTheirBoxes)
{
    struct ScreenText
    {
        const char* layout;
        const char* object;
        std::vector<std::string> keys;
    };
    // The nameplate keys run from nameplate.level1 to nameplate.level50.
    const int levelCount = 50;
    // Each entry pairs one text sprite with every key the screen may put into it. Each key is
    // measured on its own in that sprite, with that layout's pictures as candidate boxes.
    const std::vector<ScreenText> table = {
        {"LevelIntro", "IntroText", KeysOfDataFiles("*", "introTextId")},
        {"LevelIntro", "NameplateText", NumberedKeys("nameplate.level", levelCount)},
        {"LevelIntro", "DepartmentText", KeysOf("gametext.", DepartmentNames, "")},
        {"LevelIntro", "NormalSaleGoal", {"gametext.NormalSaleGoal"}},
        {"LevelIntro", "OverachieverSaleGoal", {"gametext.OverachieverSaleGoal"}},
        {"NewFeatureIntro", "LabelText", KeysOfDataFiles("NewFeatureIntro", "labelId")},
        {"NewFeatureIntro", "IntroText", KeysOfDataFiles("NewFeatureIntro", "textId")},
        {"EndlessLevelIntro", "DepartmentText", KeysOf("gametext.", DepartmentNames, "Caps")},
        {"EndlessLevelIntro", "Shift", {"gametext.Shift"}},
        {"EndlessLevelIntro", "Quota", {"gametext.NormalSaleGoal"}},
        {"EndlessLevelBreak", "InfoText", KeysOf("gametext.", PowerupTypeNames, "Info")},
        {"EndlessLevelBreak", "ExtraCash", {"gametext.ExtraCash"}},
        {"EndlessLevelLose",
         "BoffoText",
         {"gametext.EndlessLevelLoseQuota", "gametext.EndlessLevelLoseMistakes"}},
        {"EndlessLevelLose",
         "HighScoreText",
         {"gametext.EndlessLevelLoseHighScore", "gametext.EndlessLevelLoseMadeHighScores"}},
        {"EndlessLevelLose", "TotalSale", {"gametext.TotalSale"}},
        {"EndlessLevelLose", "Shifts", {"gametext.Shift", "gametext.Shifts"}},
        {"EndlessLevelLose", "Earned", {"gametext.EndlessLevelLoseAndEarned"}},
        {"EndlessLevelSelect", "BoffoText", {"gametext.EndlessDescription"}},
        {"EndlessLevelSummary", "NewCashText", {"gametext.EndlessSummaryNewCash"}},
        {"EndlessLevelSummary", "OldCashText", {"gametext.EndlessSummaryOldCash"}},
        {"EndlessLevelSummary", "TotalCashText", {"gametext.EndlessSummaryTotalCash"}},
        {"EndlessLevelSummary", "PigText", {"gametext.ExtraCash"}},
        {"LevelWin", "QuotaText", {"gametext.YouMadeQuota", "gametext.YouMadeSuperQuota"}},
        {"LevelLose", "AngryText", {"gametext.TooManyMistakes", "gametext.NotEnoughDollars"}},
        {"Options", "MusicLabel", {"gametext.MusicVolume"}},
        {"Options", "SoundLabel", {"gametext.SoundVolume"}},
        {"Options", "MuteMusicLabel", {"gametext.Mute"}},
        {"Options", "MuteSoundLabel", {"gametext.Mute"}},
        {"Options", "FullScreenLabel", {"gametext.Fullscreen"}},
        {"Options", "HelpTextLabel", {"gametext.InGameHelp"}},
        {"Options", "CustomCursorLabel", {"gametext.CustomCursor"}},
    };
    for (const ScreenText& entry : table)
    {
        Brantle::Layout* layout = Brantle::Layout::Get(Brantle::InternedName(entry.layout));
        const std::vector<Brantle::Object*> objects = Build(*layout);
        const std::vector<Picture> pictures = Pictures(objects);
        // The sprite is looked up by name across s_screen, which holds only this entry's layout at
        // this point because each pass ends with RemoveAll.
        auto* sprite = dynamic_cast<Brantle::TextSpriteObject*>(
            s_screen->FindObject(Brantle::InternedName(entry.object)));
        // EXPECT rather than ASSERT, so the keys are still checked for existence when the sprite
        // is missing.
        EXPECT_NE(sprite, nullptr) << entry.layout << " has no text sprite " << entry.object;
        // An empty key list would make the entry check nothing.
        EXPECT_FALSE(entry.keys.empty()) << entry.layout << " " << entry.object;
        for (const std::string& key : entry.keys)
        {
            // Every key must exist in the text table. The fit is measured only when the sprite was
            // found.
            EXPECT_TRUE(GameTextManager::Instance()->HasText(key)) << key;
            if (sprite)
            {
                EXPECT_EQ(Check(*sprite, Text(key), pictures), "")
                    << "layout \"" << entry.layout << "\" object \"" << entry.object << "\" text " << key;
            }
        }
        RemoveAll(*layout);
    }
}

// Captions on plaques that are part of a bigger picture: the sales meter's
// caption before and after the goal (the meter switches to the reached font
// for the super goal), and the map's floor names on their plates.
TEST_F(DataSetTextFitTest, PlaqueCaptionsFit)
{
    // The meter heads come from the image list; only the width of its first image is used.
    auto* heads = Brantle::ResourcePtr<Brantle::Graphics::ImageList>("DollarMeterTopImages").Get();
    ASSERT_NE(heads, nullptr);
    // The plaque's band spans the head but for its rounded outline.
    const Rect<float> plaque(4.0f, 4.0f, static_cast<float>(heads->GetWidth(0)) - 8.0f, 37.0f);
    const struct
    {
        const char* key;
        const char* font;
    } captions[] = {{"gametext.NormalSaleGoal", "Futura8"}, {"gametext.OverachieverSaleGoal", "TwCen9"}};
    for (const auto& caption : captions)
    {
        Font* font = FontNamed(caption.font);
        ASSERT_NE(font, nullptr) << caption.font;
        // Both captions are centred on (38, 14), measured unwrapped, and checked against the same
        // plaque.
        EXPECT_EQ(Overflow(TextBounds(*font, Text(caption.key), Vector2<float>(38.0f, 14.0f), 1, 1, 0.0f),
                           plaque, 0.0f),
                  "")
            << "HUD plaque text " << caption.key << " in " << caption.font;
    }

    // tools/make-map-images.py draws each floor's plate 104 pixels wide from x = 28.
    Brantle::Layout* map = Brantle::Layout::Get(Brantle::InternedName("LevelSelect"));
    // The returned objects are not kept; the floor labels are found by name in s_screen, and
    // RemoveAll clears them at the end.
    Build(*map);
    for (const char* department : DepartmentNames)
    {
        const std::string name = std::string(department) + "Text";
        auto* label =
            dynamic_cast<Brantle::TextSpriteObject*>(s_screen->FindObject(Brantle::InternedName(name)));
        ASSERT_NE(label, nullptr) << name;
        // The plate is 24 pixels tall and centred on the label's y, so a label at y 200 must fit
        // between 188 and 212.
        const Rect<float> plate(28.0f, label->GetLocation().y - 12.0f, 104.0f, 24.0f);
        const std::string key = std::string("gametext.") + department + "Caps";
        // Each floor's caption is measured unwrapped with the label's own font and alignment.
        EXPECT_EQ(Overflow(TextBounds(*label->GetFont(), Text(key), label->GetLocation(), label->GetHAlign(),
                                      label->GetVAlign(), 0.0f),
                           plate),
                  "")
            << "map plate " << name << " text " << key;
    }
    RemoveAll(*map);
}

// Wherever a tutorial event points, its box is whole on the screen and its
// message fits the box.
TEST_F(DataSetTextFitTest, TutorialBoxesStayInTheSceneAndHoldTheirTexts)
{
    auto* boxes = Brantle::ResourcePtr<Brantle::Graphics::ImageList>("TutorialPointerBGImages").Get();
    auto* arrows = Brantle::ResourcePtr<Brantle::Graphics::ImageList>("TutorialPointerArrowImages").Get();
    Font* font = FontNamed("Komika12");
    ASSERT_TRUE(boxes && arrows && font);
    // Only the first image of each list sets the sizes used for every placement and for the text
    // box.
    const Vector2<float> boxSize(static_cast<float>(boxes->GetWidth(0)),
                                 static_cast<float>(boxes->GetHeight(0)));
    const Vector2<float> arrowSize(static_cast<float>(arrows->GetWidth(0)),
                                   static_cast<float>(arrows->GetHeight(0)));

    std::string firstFault;
    // Every corner value from TopLeft through Automatic is tried, inclusive at both ends. Once a
    // fault is found, the inner loops stop at once for the remaining corners, so only the first
    // fault is reported.
    for (int corner = TutorialEventPointer::TopLeft; corner <= TutorialEventPointer::Automatic; ++corner)
        for (float y = 0.0f; y <= Scene.height && firstFault.empty(); y += 10.0f)
            for (float x = 0.0f; x <= Scene.width && firstFault.empty(); x += 10.0f)
            {
                // Only the box of the placement is checked here; the arrow size is passed because
                // Place takes it into account.
                const Rect<float> box = TutorialEventPointer::Place({x, y}, corner, arrowSize, boxSize).box;
                const std::string fault = Overflow(box, Scene, 0.0f);
                if (!fault.empty())
                    firstFault = "pointing at (" + std::to_string(x) + ", " + std::to_string(y) +
                                 ") corner " + std::to_string(corner) + ": " + fault;
            }
    EXPECT_EQ(firstFault, "");

    // The box sits at the origin because TextOffset is measured from the box's top-left corner,
    // wherever the box is placed.
    const Rect<float> box(0.0f, 0.0f, boxSize.x, boxSize.y);
    const std::vector<std::string> keys = KeysOfDataFiles("TutorialEvents/event", "textId");
    // Requires at least 20 tutorial keys, so a failed key lookup cannot pass with no texts
    // checked.
    EXPECT_GE(keys.size(), 20u);
    for (const std::string& key : keys)
    {
        // Each text is anchored top-left at TextOffset and wrapped at TextWrapWidth, as the
        // pointer draws it.
        EXPECT_EQ(Overflow(TextBounds(*font, Text(key), TutorialEventPointer::TextOffset, 0, 0,
                                      TutorialEventPointer::TextWrapWidth),
                           box),
                  "")
            << "tutorial text " << key;
    }
}

// Every character a name may hold (printable Latin-1) has a glyph of its own
// in each image font and in each font that shows a player's name: the main
// menu, the profile list and its dialogs, the name box and the high scores.
TEST_F(DataSetTextFitTest, FontsDrawEveryCharacterANameMayHold)
{
    const char* const fonts[] = {"Futura8",          "Futura10", "Futura12",      "TwCen9",
                                 "MainMenuNameFont", "Komika15", "MenusBoldFont", "MenusTitleFont"};
    for (const char* name : fonts)
    {
        Font* font = FontNamed(name);
        ASSERT_NE(font, nullptr) << name;
        std::wstring missing;
        // The range covers 0x20 to 0xFF. The loop ends because wchar_t is wider than a byte, so c
        // can pass 0xFF.
        for (wchar_t c = 0x20; c <= 0xFF; ++c)
        {
            // Skips DEL and the C1 control codes, 0x7F to 0x9F.
            if (c >= 0x7F && c < 0xA0)
                continue;
            // A character fails if the font lacks its glyph or gives it no positive advance.
            // Failures are gathered so that one message lists them all for the font.
            if (!font->HasGlyph(c) || font->GetAdvance(c, 0) <= 0)
                missing += c;
        }
        EXPECT_EQ(missing, L"") << name;
    }
}
