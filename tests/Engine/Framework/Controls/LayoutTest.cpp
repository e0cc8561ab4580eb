#include "Framework/Controls/Layout.h"

#include "Audio/SoundList.h"
#include "Audio/SoundListResourceFactory.h"
#include "Base/EngineError.h"
#include "Base/Log.h"
#include "Base/TextConversion.h"
#include "Engine/Framework/Controls/ControlTestSupport.h"
#include "Framework/Controls/BackgroundObject.h"
#include "Framework/Controls/ButtonObject.h"
#include "Framework/Controls/CheckBoxObject.h"
#include "Framework/Controls/LayoutEntry.h"
#include "Framework/Controls/LayoutResourceFactory.h"
#include "Framework/Controls/ListObject.h"
#include "Framework/Controls/NineBrushObject.h"
#include "Framework/Controls/RadioButtonObject.h"
#include "Framework/Controls/ScrollBarObject.h"
#include "Framework/Controls/SliderObject.h"
#include "Framework/Controls/TextEditObject.h"
#include "Framework/Controls/ThreeBrushObject.h"
#include "Framework/IVisible.h"
#include "Framework/ImageSpriteObject.h"
#include "Framework/ResourcePtr.h"
#include "Framework/TextSpriteObject.h"
#include "Graphics/ImageListResourceFactory.h"
#include "Graphics/TrueTypeFontResourceFactory.h"
#include "Support/MemoryFileSystem.h"

#include <gtest/gtest.h>

#include <typeinfo>

using namespace ControlTest;

namespace
{
TEST(LayoutParseTest, ColoursAreHashThenLowerCaseHexPairs)
{
    constexpr float Half = 128.0f / 255.0f;
    struct Case
    {
        const wchar_t* text;
        ColorF color;
    } cases[] = {
        {L"#ff800080", {1.0f, Half, 0.0f, Half}},
        {L"#00ff00ff", {0.0f, 1.0f, 0.0f, 1.0f}},
        {L"x00ff00ff", {0.0f, 1.0f, 0.0f, 1.0f}}, // the first character is not examined
        {L"00ff00ff", {0.0f, 0.0f, 0.0f, 1.0f}},  // eight characters: black
        {L"#00ff00ff0", {0.0f, 0.0f, 0.0f, 1.0f}},
        {L"", {0.0f, 0.0f, 0.0f, 1.0f}},
        // Upper-case letters read as their code minus 87: F is -17, so FF is -289.
        {L"#00FF00FF", {0.0f, -289.0f / 255.0f, 0.0f, -289.0f / 255.0f}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << ToUtf8(c.text));
        const ColorF color = Layout::ParseColor(c.text);
        EXPECT_FLOAT_EQ(color.r, c.color.r);
        EXPECT_FLOAT_EQ(color.g, c.color.g);
        EXPECT_FLOAT_EQ(color.b, c.color.b);
        EXPECT_FLOAT_EQ(color.a, c.color.a);
    }
    EXPECT_EQ(Layout::HexDigitValue(L'0'), 0);
    EXPECT_EQ(Layout::HexDigitValue(L'9'), 9);
    EXPECT_EQ(Layout::HexDigitValue(L'a'), 10);
    EXPECT_EQ(Layout::HexDigitValue(L'f'), 15);
    EXPECT_EQ(Layout::HexDigitValue(L'A'), -22);
}

TEST(LayoutParseTest, KeyCodesAndAlignmentWords)
{
    const std::pair<const wchar_t*, int> keys[] = {
        {L"", -1},           {L"VK_ESCAPE", 27}, {L"VK_RETURN", 13},
        {L"A", 65},          {L"7", 55},         {L"27", 50}, // not read as a number
        {L"vk_return", 118},
    };
    for (const auto& [text, code] : keys)
        EXPECT_EQ(LayoutEntry::ParseKeyCode(text), code) << ToUtf8(text);

    const std::pair<const wchar_t*, int> horizontal[] = {{L"left", 0},   {L"center", 1}, {L"right", 2},
                                                         {L"Center", 0}, {L"centre", 0}, {L"middle", 0},
                                                         {L"", 0}};
    for (const auto& [text, align] : horizontal)
        EXPECT_EQ(LayoutEntry::ParseHAlign(text), align) << ToUtf8(text);
    const std::pair<const wchar_t*, int> vertical[] = {{L"top", 0},    {L"middle", 1}, {L"bottom", 2},
                                                       {L"center", 0}, {L"Bottom", 0}, {L"", 0}};
    for (const auto& [text, align] : vertical)
        EXPECT_EQ(LayoutEntry::ParseVAlign(text), align) << ToUtf8(text);
}

// Layouts loaded from a group file through the resource manager, built into
// the current screen.
class LayoutTest : public ControlScreenTest
{
protected:
    LayoutTest()
    {
        ResourceManager* manager = ResourceManager::Instance();
        manager->SetFileSystem(&m_files);
        manager->RegisterFactory(L"imagelist", new Graphics::ImageListResourceFactory);
        manager->RegisterFactory(L"layout", new LayoutResourceFactory);
        manager->RegisterFactory(L"truetype", new Graphics::TrueTypeFontResourceFactory);
        manager->RegisterFactory(L"soundlist", new SoundListResourceFactory);
    }
    ~LayoutTest() override { ResourceManager::Destroy(); }

    // Loads the group "Test" holding the text and returns the layout "L".
    Layout* Load(const std::string& body)
    {
        m_files.AddFile(L"Test.xml", "<resources>\n<imagelist name=\"Empty\"/>\n<truetype name=\"Font\"/>\n"
                                     "<soundlist name=\"Clicks\"/>\n" +
                                         body + "\n</resources>\n");
        ResourceManager::Instance()->Load(L"Test", nullptr);
        return ResourcePtr<Layout>("L").Get();
    }

    template <typename T> T* Find(const char* name)
    {
        return dynamic_cast<T*>(screen.FindObject(InternedName(name)));
    }

private:
    Testing::MemoryFileSystem m_files;
};

TEST_F(LayoutTest, FactoryKeepsEveryNestedStartTagInOrder)
{
    Layout* layout = Load(R"(<layout name="L" x="5">
  <button name="A" x="1"/>
  <group><checkbox name="B"/><nested><slider name="C"/></nested></group>
  text
</layout><layout name="Lost"/>
<layout name="After"/>)");
    ASSERT_NE(layout, nullptr);
    std::vector<std::wstring> elements;
    for (std::size_t i = 0; i < layout->GetEntryCount(); ++i)
        elements.push_back(layout->GetElementName(i));
    EXPECT_EQ(elements, (std::vector<std::wstring>{L"button", L"group", L"checkbox", L"nested", L"slider"}));
    EXPECT_EQ(layout->GetEntry(0).GetString(L"x"), L"1");
    EXPECT_EQ(layout->GetEntry(4).GetString(L"name"), L"C");
    EXPECT_EQ(layout->GetName(), L"L");
    // The event right after a layout's end tag is never examined by the manager.
    EXPECT_EQ(ResourcePtr<Layout>("Lost").Get(), nullptr);
    EXPECT_NE(ResourcePtr<Layout>("After").Get(), nullptr);
}

TEST_F(LayoutTest, EachKnownElementBuildsItsObject)
{
    Layout* layout = Load(R"(<layout name="L">
  <background name="Background" width="10" height="10"/>
  <textedit name="TextEdit" fieldImages="Empty" font="Font" maxCharacters="8" maxStringWidth="120"/>
  <list name="List" images="Empty" font="Font"/>
  <scrollbar name="ScrollBar" channelImages="Empty" downArrowImages="Empty"/>
  <slider name="Slider" channelImages="Empty" thumbImages="Empty"/>
  <checkbox name="CheckBox" images="Empty"/>
  <button name="Button"/>
  <radiobutton name="RadioButton" images="Empty" group="G"/>
  <textsprite name="TextSprite" text="Hi"/>
  <imagesprite name="ImageSprite"/>
  <ninebrush name="NineBrush"/>
  <threebrush name="ThreeBrush"/>
  <Button name="Upper"/>
  <label name="Label"/>
</layout>)");
    layout->CreateObjects();
    const std::pair<const char*, const std::type_info*> kinds[] = {
        {"Background", &typeid(BackgroundObject)},
        {"TextEdit", &typeid(TextEditObject)},
        {"List", &typeid(ListObject)},
        {"ScrollBar", &typeid(ScrollBarObject)},
        {"Slider", &typeid(SliderObject)},
        {"CheckBox", &typeid(CheckBoxObject)},
        {"Button", &typeid(ButtonObject)},
        {"RadioButton", &typeid(RadioButtonObject)},
        {"TextSprite", &typeid(TextSpriteObject)},
        {"ImageSprite", &typeid(ImageSpriteObject)},
        {"NineBrush", &typeid(NineBrushObject)},
        {"ThreeBrush", &typeid(ThreeBrushObject)},
    };
    const std::vector<ObjectHandle> handles = layout->GetObjects();
    ASSERT_EQ(handles.size(), std::size(kinds));
    for (std::size_t i = 0; i < handles.size(); ++i)
    {
        Object* object = screen.GetObject(handles[i]);
        ASSERT_NE(object, nullptr) << kinds[i].first;
        EXPECT_EQ(typeid(*object), *kinds[i].second) << kinds[i].first;
        EXPECT_EQ(object, screen.FindObject(InternedName(kinds[i].first)));
    }
    EXPECT_EQ(screen.FindObject(InternedName("Upper")), nullptr);
    EXPECT_EQ(screen.FindObject(InternedName("Label")), nullptr);
    EXPECT_EQ(Find<TextEditObject>("TextEdit")->GetMaxCharacters(), 8);
    EXPECT_EQ(Find<TextEditObject>("TextEdit")->GetMaxStringWidth(), 120);

    // The scroll bar's arrow buttons are its own, not the layout's: they stay.
    layout->DestroyObjects();
    screen.Update(0.02f);
    EXPECT_NE(Find<ButtonObject>("ScrollBarScrollUp"), nullptr);
    EXPECT_NE(Find<ButtonObject>("ScrollBarScrollDown"), nullptr);
    EXPECT_EQ(screen.FindObject(InternedName("ScrollBar")), nullptr);
}

TEST_F(LayoutTest, AttributesReachTheObjects)
{
    Layout* layout = Load(R"(<layout name="L">
  <button name="Enter" x="10" y="20" layer="7.5" keyCode="VK_RETURN" color="#ff000080" sounds="Clicks"/>
  <button name="Fifty" keyCode="27" alphaSensitivity="0"/>
  <button name="Plain"/>
  <radiobutton name="Easy" group="Level" images="Empty"/>
  <checkbox name="Hidden" images="Empty" visible="false" alphaSensitivity="40"/>
  <checkbox name="Shown" images="Empty" visible="maybe"/>
  <textsprite name="Line" text="Hello" width="0" halign="center" valign="bottom"/>
  <textsprite name="Paragraph" text="Hello" width="200" halign="Center"/>
</layout>)");
    layout->CreateObjects();

    auto* enter = Find<ButtonObject>("Enter");
    ASSERT_NE(enter, nullptr);
    EXPECT_EQ(enter->GetLocation(), Vector2<float>(10, 20));
    EXPECT_EQ(enter->GetDepth(), 7.5f);
    EXPECT_EQ(enter->GetKeyCode(), 13);
    EXPECT_EQ(enter->GetAlphaSensitivity(), 25);
    EXPECT_EQ(enter->GetColor(), ColorF(1.0f, 0.0f, 0.0f, 128.0f / 255.0f));
    EXPECT_EQ(Find<ButtonObject>("Fifty")->GetKeyCode(), 50);
    EXPECT_EQ(Find<ButtonObject>("Fifty")->GetAlphaSensitivity(), 0);
    EXPECT_EQ(enter->GetSoundList(), ResourcePtr<SoundList>("Clicks").Get());
    EXPECT_NE(enter->GetSoundList(), nullptr);
    EXPECT_EQ(Find<ButtonObject>("Plain")->GetKeyCode(), -1);
    EXPECT_EQ(Find<ButtonObject>("Plain")->GetSoundList(), nullptr);
    EXPECT_EQ(Find<ButtonObject>("Plain")->GetColor(), ColorF::Black);
    EXPECT_EQ(Find<RadioButtonObject>("Easy")->GetGroup(), InternedName("level"));
    EXPECT_FALSE(Find<CheckBoxObject>("Hidden")->IsVisible());
    EXPECT_EQ(Find<CheckBoxObject>("Hidden")->GetAlphaSensitivity(), 40);
    EXPECT_TRUE(Find<CheckBoxObject>("Shown")->IsVisible());
    auto* line = Find<TextSpriteObject>("Line");
    EXPECT_EQ(line->GetWrapWidth(), 0.0f);
    EXPECT_EQ(line->GetHAlign(), 1);
    EXPECT_EQ(line->GetVAlign(), 2);
    EXPECT_EQ(Find<TextSpriteObject>("Paragraph")->GetWrapWidth(), 200.0f);
    EXPECT_EQ(Find<TextSpriteObject>("Paragraph")->GetHAlign(), 0);

    // Key codes as the window passes them: "VK_RETURN" fires on 13, "27" on 50.
    screen.Update(0.02f);
    journal.lines.clear();
    screen.KeyDown(13);
    screen.KeyDown(27);
    screen.KeyDown(50);
    EXPECT_EQ(Messages(), (std::vector<std::string>{"screen:ButtonClick:Enter", "screen:ButtonClick:Fifty"}));
}

TEST_F(LayoutTest, NamesFollowTheDatabaseRules)
{
    Layout* layout = Load(R"(<layout name="L">
  <button/>
  <button name=""/>
  <button name="Twin" x="1"/>
  <button name="Twin" x="2"/>
</layout>)");
    layout->CreateObjects();
    ASSERT_EQ(layout->GetObjects().size(), 4u);
    for (int i = 0; i < 2; ++i)
        EXPECT_TRUE(screen.GetObject(layout->GetObjects()[i])->GetName().IsEmpty());
    EXPECT_EQ(screen.FindObject(InternedName("")), nullptr);
    EXPECT_EQ(Find<ButtonObject>("Twin")->GetLocation().x, 2.0f); // the last one keeps the name
}

TEST_F(LayoutTest, HiddenObjectsTakeNoInput)
{
    Layout* layout = Load(R"(<layout name="L">
  <background name="Cover" layer="10" width="800" height="600" visible="false"/>
  <button name="Go" keyCode="G"/>
  <button name="Stop" keyCode="S" visible="false"/>
</layout>)");
    layout->CreateObjects();
    screen.Update(0.02f);
    EXPECT_EQ(screen.KeyDown('S'), MessageResult::NotHandled);
    EXPECT_EQ(screen.KeyDown('G'), MessageResult::Handled); // the hidden background blocks nothing
    Find<BackgroundObject>("Cover")->SetVisible(true);
    screen.KeyDown('G');
    EXPECT_EQ(Messages(), std::vector<std::string>{"screen:ButtonClick:Go"});
}

TEST_F(LayoutTest, CreateTwiceDestroyOnce)
{
    Layout* layout = Load(R"(<layout name="L"><button name="A"/><ninebrush name="B"/></layout>)");
    layout->CreateObjects();
    const std::vector<ObjectHandle> first = layout->GetObjects();
    layout->CreateObjects();
    const std::vector<ObjectHandle> both = layout->GetObjects();
    ASSERT_EQ(both.size(), 4u);
    EXPECT_TRUE(std::equal(first.begin(), first.end(), both.begin()));

    screen.RemoveObject(both[1]); // already gone: skipped
    layout->DestroyObjects();
    for (const ObjectHandle handle : both)
        EXPECT_FALSE(screen.IsValid(handle));
    EXPECT_TRUE(layout->GetObjects().empty());
    layout->DestroyObjects(); // nothing left to remove

    // The objects are deleted at the end of the next update.
    screen.Update(0.02f);
    EXPECT_EQ(screen.FindObject(InternedName("A")), nullptr);
}

TEST_F(LayoutTest, MissingResourcesAndLayoutsRaiseNamingThem)
{
    Layout* layout = Load(R"(<layout name="L">
  <button name="Before"/>
  <checkbox name="Sound" images="SoundBoxes"/>
  <button name="After"/>
</layout>
<layout name="Unnamed"><radiobutton name="Hard"/></layout>
<layout name="Fontless"><list name="Scores" images="Empty" font="Missing"/></layout>)");
    const auto message = [&](Layout* which)
    {
        try
        {
            which->CreateObjects();
        }
        catch (const engine_error& error)
        {
            return std::string(error.what());
        }
        return std::string("no error");
    };
    EXPECT_EQ(message(layout),
              "Layout \"L\": checkbox \"Sound\" needs the image list named by \"images\", but no image list "
              "\"SoundBoxes\" is loaded.");
    EXPECT_EQ(layout->GetObjects().size(), 1u); // built before the failure, still recorded
    EXPECT_EQ(message(ResourcePtr<Layout>("Unnamed").Get()),
              "Layout \"Unnamed\": radiobutton \"Hard\" needs the image list named by \"images\", which is "
              "missing.");
    EXPECT_EQ(
        message(ResourcePtr<Layout>("Fontless").Get()),
        "Layout \"Fontless\": list \"Scores\" needs the font named by \"font\", but no font \"Missing\" is "
        "loaded.");

    try
    {
        Layout::Get(InternedName("Nowhere"));
        FAIL() << "no error";
    }
    catch (const engine_error& error)
    {
        EXPECT_STREQ(error.what(), "Layout \"Nowhere\" is not loaded.");
    }
    EXPECT_EQ(Layout::Get(InternedName("l")), layout);
}
} // namespace
