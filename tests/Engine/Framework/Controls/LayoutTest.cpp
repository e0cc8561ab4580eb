/*
 * Tests the layout resource: how colour, key-code and alignment text is parsed, how the layout
 * factory reads a group file, and how a loaded layout builds screen objects from its entries. The
 * fixture points the resource manager at an in-memory file system and registers image list,
 * layout, font and sound list factories. Load wraps each body in a group that also declares an
 * image list "Empty", a font "Font" and a sound list "Clicks". Tests then call CreateObjects, look
 * objects up on the screen by name or handle, and update the screen where pending additions or
 * removals must take effect. Failures surface as engine_error messages that name the layout and
 * the entry.
 */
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
#include "Framework/IBounds.h"
#include "Framework/IDrawable.h"
#include "Framework/IVisible.h"
#include "Framework/ImageSpriteObject.h"
#include "Framework/TextSpriteObject.h"
#include "Graphics/ImageListResourceFactory.h"
#include "Graphics/TrueTypeFontResourceFactory.h"
#include "Resources/ResourcePtr.h"
#include "Support/MemoryFileSystem.h"

#include <gtest/gtest.h>

#include <functional>
#include <typeinfo>

using namespace ControlTest;

namespace
{
TEST(LayoutParseTest, ColoursAreHashThenLowerCaseHexPairs)
{
    // Each hex pair becomes its value over 255, so the pair "80" gives 128/255 and "ff" gives 1.0.
    constexpr float Half = 128.0f / 255.0f;
    // One input text and the colour ParseColor must return, with components in the same r, g, b, a
    // order as the pairs.
    struct Case
    {
        const wchar_t* text;
        // Any text whose length is not nine characters, the empty text included, yields opaque
        // black (0, 0, 0, 1) rather than an error.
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
        // Labels each failure with its input text so the failing case can be identified.
        SCOPED_TRACE(testing::Message() << ToUtf8(c.text));
        const ColorF color = Layout::ParseColor(c.text);
        EXPECT_FLOAT_EQ(color.r, c.color.r);
        EXPECT_FLOAT_EQ(color.g, c.color.g);
        EXPECT_FLOAT_EQ(color.b, c.color.b);
        EXPECT_FLOAT_EQ(color.a, c.color.a);
    }
    // Only '0' to '9' and lower-case 'a' to 'f' give 0 to 15. 'A' gives -22 instead of an error,
    // which is how upper-case colours turn negative.
    EXPECT_EQ(Layout::HexDigitValue(L'0'), 0);
    EXPECT_EQ(Layout::HexDigitValue(L'9'), 9);
    EXPECT_EQ(Layout::HexDigitValue(L'a'), 10);
    EXPECT_EQ(Layout::HexDigitValue(L'f'), 15);
    EXPECT_EQ(Layout::HexDigitValue(L'A'), -22);
}

TEST(LayoutParseTest, KeyCodesAndAlignmentWords)
{
    // An empty text gives -1, and the named VK_ constants give their codes (27, 13). Any other
    // text gives the code of its first character, so "27" yields 50 ('2') and lower-case
    // "vk_return" yields 118 ('v').
    const std::pair<const wchar_t*, int> keys[] = {
        {L"", -1},           {L"VK_ESCAPE", 27}, {L"VK_RETURN", 13},
        {L"A", 65},          {L"7", 55},         {L"27", 50}, // not read as a number
        {L"vk_return", 118},
    };
    for (const auto& [text, code] : keys)
        EXPECT_EQ(LayoutEntry::ParseKeyCode(text), code) << ToUtf8(text);

    // The words are matched exactly and case-sensitively: left, center and right give 0, 1 and 2.
    // "Center", "centre", the vertical word "middle" and empty text all fall back to 0.
    const std::pair<const wchar_t*, int> horizontal[] = {{L"left", 0},   {L"center", 1}, {L"right", 2},
                                                         {L"Center", 0}, {L"centre", 0}, {L"middle", 0},
                                                         {L"", 0}};
    for (const auto& [text, align] : horizontal)
        EXPECT_EQ(LayoutEntry::ParseHAlign(text), align) << ToUtf8(text);
    // top, middle and bottom give 0, 1 and 2. The horizontal word "center" and the capitalised
    // "Bottom" fall back to 0.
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
    // Every test shares the singleton manager, so each one installs its own in-memory files and a
    // factory for each element kind its groups use.
    LayoutTest()
    {
        ResourceManager* manager = ResourceManager::Instance();
        manager->SetFileSystem(&m_files);
        manager->RegisterFactory(L"imagelist", new Graphics::ImageListResourceFactory);
        manager->RegisterFactory(L"layout", new LayoutResourceFactory);
        manager->RegisterFactory(L"truetype", new Graphics::TrueTypeFontResourceFactory);
        manager->RegisterFactory(L"soundlist", new SoundListResourceFactory);
    }
    // Tears down the singleton so the next test registers its factories and loads its group from a
    // new manager.
    ~LayoutTest() override { ResourceManager::Destroy(); }

    // Loads the group "Test" holding the text and returns the layout "L".
    Layout* Load(const std::string& body)
    {
        // The three resources are declared ahead of the body so entries can name them. The body
        // may add further resources and layouts to the same group.
        m_files.AddFile(L"Test.xml", "<resources>\n<imagelist name=\"Empty\"/>\n<truetype name=\"Font\"/>\n"
                                     "<soundlist name=\"Clicks\"/>\n" +
                                         body + "\n</resources>\n");
        ResourceManager::Instance()->Load(L"Test", nullptr);
        // Tests that depend on the layout check the result for null.
        return ResourcePtr<Layout>("L").Get();
    }

    template <typename T> T* Find(const char* name)
    {
        // Yields null either when no object has the name or when the object is of another type, so
        // a non-null result confirms both the name and the type.
        return dynamic_cast<T*>(screen.FindObject(InternedName(name)));
    }

    // The text the object draws, on a canvas that takes whole texts.
    std::vector<Graphics::Testing::CanvasCall> DrawTexts(IDrawable& object)
    {
        // The flags keep quads and whole text calls. Only calls that carry text are returned, in
        // draw order, so the colour of each drawn row can be read.
        Graphics::Testing::RecordingCanvas textCanvas(Graphics::Testing::Quads | Graphics::Testing::Text);
        // The push and pop pair sends this one draw to the local canvas, then restores the earlier
        // render state so the fixture's canvas is left untouched.
        Graphics::PushRenderState(Graphics::RenderState(&textCanvas, Graphics::GetDefaultDrawParams()));
        object.Draw();
        Graphics::PopRenderState();
        std::vector<Graphics::Testing::CanvasCall> texts;
        for (const Graphics::Testing::CanvasCall& call : textCanvas.calls)
            if (!call.text.empty())
                texts.push_back(call);
        return texts;
    }

private:
    Testing::MemoryFileSystem m_files;
};

TEST_F(LayoutTest, FactoryKeepsEveryNestedStartTagInOrder)
{
    // Checks that every start tag inside the layout becomes one entry in document order, at any
    // depth and whether or not it names a control. End tags, text and the layout's own attributes
    // do not become entries.
    Layout* layout = Load(R"(<layout name="L" x="5">
  <button name="A" x="1"/>
  <group><checkbox name="B"/><nested><slider name="C"/></nested></group>
  text
</layout><layout name="Next"/>
<layout name="After"/>)");
    ASSERT_NE(layout, nullptr);
    std::vector<std::wstring> elements;
    for (std::size_t i = 0; i < layout->GetEntryCount(); ++i)
        elements.push_back(layout->GetElementName(i));
    EXPECT_EQ(elements, (std::vector<std::wstring>{L"button", L"group", L"checkbox", L"nested", L"slider"}));
    // Entries keep their attributes as strings: entry 0 is the button with x "1", not the layout
    // with x "5".
    EXPECT_EQ(layout->GetEntry(0).GetString(L"x"), L"1");
    EXPECT_EQ(layout->GetEntry(4).GetString(L"name"), L"C");
    EXPECT_EQ(layout->GetName(), L"L");
    // An element right after a layout's end tag is read like any other.
    EXPECT_NE(ResourcePtr<Layout>("Next").Get(), nullptr);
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
    // Only recognised, exactly spelled element names build objects. The capitalised "Button" and
    // the unknown "label" build nothing, so twelve handles come back in the same order as kinds.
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
        // Comparing typeid values requires the exact dynamic type, so a derived class would not
        // pass.
        EXPECT_EQ(typeid(*object), *kinds[i].second) << kinds[i].first;
        // Each handle must also resolve to the object registered under the entry's name.
        EXPECT_EQ(object, screen.FindObject(InternedName(kinds[i].first)));
    }
    EXPECT_EQ(screen.FindObject(InternedName("Upper")), nullptr);
    EXPECT_EQ(screen.FindObject(InternedName("Label")), nullptr);
    EXPECT_EQ(Find<TextEditObject>("TextEdit")->GetMaxCharacters(), 8);
    EXPECT_EQ(Find<TextEditObject>("TextEdit")->GetMaxStringWidth(), 120);

    // The scroll bar's arrow buttons are its own, not the layout's: they stay.
    layout->DestroyObjects();
    // The update applies the pending removals. The bar's arrow buttons are named after the bar
    // with ScrollUp and ScrollDown appended.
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
    // x and y become the location and layer becomes the depth. VK_RETURN resolves to 13, and with
    // no alphaSensitivity attribute the button gets 25.
    EXPECT_EQ(enter->GetLocation(), Vector2<float>(10, 20));
    EXPECT_EQ(enter->GetDepth(), 7.5f);
    EXPECT_EQ(enter->GetKeyCode(), 13);
    EXPECT_EQ(enter->GetAlphaSensitivity(), 25);
    // "#ff000080": ff gives 1, 00 gives 0 twice, and 80 gives 128/255 for alpha.
    EXPECT_EQ(enter->GetColor(), ColorF(1.0f, 0.0f, 0.0f, 128.0f / 255.0f));
    // "27" is read by its first character, giving 50. An explicit alphaSensitivity of "0" is kept
    // rather than replaced by 25.
    EXPECT_EQ(Find<ButtonObject>("Fifty")->GetKeyCode(), 50);
    EXPECT_EQ(Find<ButtonObject>("Fifty")->GetAlphaSensitivity(), 0);
    EXPECT_EQ(enter->GetSoundList(), ResourcePtr<SoundList>("Clicks").Get());
    EXPECT_NE(enter->GetSoundList(), nullptr);
    // Without keyCode, sounds or color, a button has key -1, no sound list and ColorF::Black.
    EXPECT_EQ(Find<ButtonObject>("Plain")->GetKeyCode(), -1);
    EXPECT_EQ(Find<ButtonObject>("Plain")->GetSoundList(), nullptr);
    EXPECT_EQ(Find<ButtonObject>("Plain")->GetColor(), ColorF::Black);
    // The group written "Level" equals the interned name "level", so group names do not differ by
    // case.
    EXPECT_EQ(Find<RadioButtonObject>("Easy")->GetGroup(), InternedName("level"));
    // Only "false" hides an object. Any other text, such as "maybe", leaves it visible.
    EXPECT_FALSE(Find<CheckBoxObject>("Hidden")->IsVisible());
    EXPECT_EQ(Find<CheckBoxObject>("Hidden")->GetAlphaSensitivity(), 40);
    EXPECT_TRUE(Find<CheckBoxObject>("Shown")->IsVisible());
    auto* line = Find<TextSpriteObject>("Line");
    // A width of 0 means no wrapping. "center" and "bottom" give alignments 1 and 2, while
    // "Center" falls back to 0 (left).
    EXPECT_EQ(line->GetWrapWidth(), 0.0f);
    EXPECT_EQ(line->GetHAlign(), 1);
    EXPECT_EQ(line->GetVAlign(), 2);
    EXPECT_EQ(Find<TextSpriteObject>("Paragraph")->GetWrapWidth(), 200.0f);
    EXPECT_EQ(Find<TextSpriteObject>("Paragraph")->GetHAlign(), 0);

    // Key codes as the window passes them: "VK_RETURN" fires on 13, "27" on 50.
    screen.Update(0.02f);
    // Drops the messages produced while building, so Messages() holds only the key presses.
    journal.lines.clear();
    // Key 13 clicks Enter, 27 matches no button because Fifty listens on 50, and 50 clicks Fifty.
    screen.KeyDown(13);
    screen.KeyDown(27);
    screen.KeyDown(50);
    EXPECT_EQ(Messages(), (std::vector<std::string>{"screen:ButtonClick:Enter", "screen:ButtonClick:Fifty"}));
}

TEST_F(LayoutTest, EveryArgumentReachesItsOwnPlace)
{
    // Every value differs from every other of its type, so two arguments
    // passed the wrong way round cannot go unnoticed.
    Layout* layout = Load(R"(
<imagelist name="I1"/> <imagelist name="I2"/> <imagelist name="I3"/> <imagelist name="I4"/>
<truetype name="F1"/> <truetype name="F2"/>
<layout name="L">
  <background name="Background" x="1" y="2" layer="3" width="11" height="12" images="I1"/>
  <textedit name="TextEdit" x="4" y="5" layer="6" fieldImages="I1" width="13" font="F1" color="#010203ff"/>
  <list name="List" x="7" y="8" layer="9" images="I2" width="140" height="60" font="F2"
        textColor="#040506ff" selectedTextColor="#070809ff"/>
  <scrollbar name="ScrollBar" x="10" y="11" layer="12" channelImages="I1" thumbImages="I2"
             upArrowImages="I3" downArrowImages="I4" height="16"/>
  <checkbox name="CheckBox" x="13" y="14" layer="15" images="I3" width="17" text="C" font="F2"
            color="#0a0b0cff"/>
  <button name="Button" x="16" y="17" layer="18" images="I4" width="18" text="B" font="F1"
          color="#0d0e0fff"/>
  <radiobutton name="RadioButton" group="G" x="19" y="20" layer="21" images="I2" width="19" text="R"
               font="F1" color="#101112ff" onFont="F2" onColor="#131415ff"/>
  <textsprite name="TextSprite" x="22" y="23" layer="24" text="T" font="F2" color="#161718ff" width="20"/>
  <ninebrush name="NineBrush" x="25" y="26" layer="27" width="21" height="22" images="I3"/>
  <threebrush name="ThreeBrush" x="28" y="29" layer="30" images="I4" width="23"/>
</layout>)");
    layout->CreateObjects();
    screen.Update(0.02f);
    // The helpers fetch resources by name so expectations compare against the same pointers the
    // layout resolved. color uses the same parser the layout uses.
    const auto images = [](const char* name) { return ResourcePtr<Graphics::ImageList>(name).Get(); };
    const auto font = [](const char* name) { return ResourcePtr<Graphics::Font>(name).Get(); };
    const auto color = [](const wchar_t* text) { return Layout::ParseColor(text); };

    // The name to look up, the location expected from x and y, the depth expected from layer, and
    // a check of the remaining type-specific attributes.
    struct Case
    {
        const char* name;
        Vector2<float> location;
        float depth;
        std::function<void(Object&)> check;
    };
    const Case cases[] = {
        {"Background",
         {1, 2},
         3,
         [&](Object& object)
         {
             auto& background = dynamic_cast<BackgroundObject&>(object);
             // The bounds combine x and y with width and height: (1, 2, 11, 12).
             EXPECT_EQ(background.GetBounds(), Rect<float>(1, 2, 11, 12));
             EXPECT_EQ(background.GetImages(), images("I1"));
         }},
        {"TextEdit",
         {4, 5},
         6,
         [&](Object& object)
         {
             auto& field = dynamic_cast<TextEditObject&>(object);
             EXPECT_EQ(field.GetBounds().width, 13.0f);
             EXPECT_EQ(field.GetFont(), font("F1"));
             EXPECT_EQ(field.GetColor(), color(L"#010203ff"));
         }},
        {"List",
         {7, 8},
         9,
         [&](Object& object)
         {
             auto& list = dynamic_cast<ListObject&>(object);
             EXPECT_EQ(list.GetBounds(), Rect<float>(7, 8, 140, 60));
             EXPECT_EQ(list.GetFont(), font("F2"));
             EXPECT_EQ(list.GetColor(), color(L"#040506ff"));
             // The selected colour shows only in the drawn rows.
             list.AddItem(L"plain", 0);
             list.AddItem(L"chosen", 1);
             list.SetSelection(1);
             const std::vector<Graphics::Testing::CanvasCall> texts = DrawTexts(list);
             ASSERT_EQ(texts.size(), 2u);
             EXPECT_EQ(texts[0].params.color, color(L"#040506ff"));
             EXPECT_EQ(texts[1].params.color, color(L"#070809ff"));
         }},
        {"ScrollBar",
         {10, 11},
         12,
         [&](Object& object)
         {
             auto& bar = dynamic_cast<ScrollBarObject&>(object);
             EXPECT_EQ(bar.GetBounds().height, 16.0f);
             EXPECT_EQ(bar.GetThumbImages(), images("I2"));
             // The arrows are separate buttons reached through the bar's handles. Each must carry
             // its own list, I3 and I4, distinct from the thumb list I2.
             EXPECT_EQ(dynamic_cast<ButtonObject*>(screen.GetObject(bar.GetUpButton()))->GetImages(),
                       images("I3"));
             EXPECT_EQ(dynamic_cast<ButtonObject*>(screen.GetObject(bar.GetDownButton()))->GetImages(),
                       images("I4"));
         }},
        {"CheckBox",
         {13, 14},
         15,
         [&](Object& object)
         {
             auto& box = dynamic_cast<CheckBoxObject&>(object);
             EXPECT_EQ(box.GetText(), L"C");
             EXPECT_EQ(box.GetFont(), font("F2"));
             EXPECT_EQ(box.GetColor(), color(L"#0a0b0cff"));
         }},
        {"Button",
         {16, 17},
         18,
         [&](Object& object)
         {
             auto& button = dynamic_cast<ButtonObject&>(object);
             EXPECT_EQ(button.GetImages(), images("I4"));
             EXPECT_EQ(button.GetText(), L"B");
             EXPECT_EQ(button.GetFont(), font("F1"));
             EXPECT_EQ(button.GetColor(), color(L"#0d0e0fff"));
         }},
        {"RadioButton",
         {19, 20},
         21,
         [&](Object& object)
         {
             auto& radio = dynamic_cast<RadioButtonObject&>(object);
             EXPECT_EQ(radio.GetGroup(), InternedName("G"));
             EXPECT_EQ(radio.GetText(), L"R");
             EXPECT_EQ(radio.GetFont(), font("F1"));
             EXPECT_EQ(radio.GetColor(), color(L"#101112ff"));
             // Drawn checked, it takes on the checked style and keeps it.
             radio.SetChecked(true);
             // The font and colour are read after the draw, so they report the checked style that
             // drawing left in place.
             DrawTexts(radio);
             EXPECT_EQ(radio.GetFont(), font("F2"));
             EXPECT_EQ(radio.GetColor(), color(L"#131415ff"));
         }},
        {"TextSprite",
         {22, 23},
         24,
         [&](Object& object)
         {
             auto& sprite = dynamic_cast<TextSpriteObject&>(object);
             EXPECT_EQ(sprite.GetText(), L"T");
             EXPECT_EQ(sprite.GetWrapWidth(), 20.0f);
             EXPECT_EQ(sprite.GetFont(), font("F2"));
             EXPECT_EQ(sprite.GetColor(), color(L"#161718ff"));
         }},
        {"NineBrush",
         {25, 26},
         27,
         [&](Object& object)
         {
             auto& brush = dynamic_cast<NineBrushObject&>(object);
             // Both width and height are honoured here, while the three-brush takes only a width.
             EXPECT_EQ(brush.GetBounds(), Rect<float>(25, 26, 21, 22));
             EXPECT_EQ(brush.GetImages(), images("I3"));
         }},
        {"ThreeBrush",
         {28, 29},
         30,
         [&](Object& object)
         {
             auto& brush = dynamic_cast<ThreeBrushObject&>(object);
             EXPECT_EQ(brush.GetBounds().width, 23.0f);
             EXPECT_EQ(brush.GetImages(), images("I4"));
         }},
    };
    // Depth and location are checked the same way for every kind before the kind's own check. A
    // missing interface makes the reference dynamic_cast throw, which fails the case.
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Object* object = screen.FindObject(InternedName(c.name));
        ASSERT_NE(object, nullptr);
        EXPECT_EQ(dynamic_cast<IDrawable&>(*object).GetDepth(), c.depth);
        EXPECT_EQ(dynamic_cast<ILocation&>(*object).GetLocation(), c.location);
        c.check(*object);
    }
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
    // All four buttons are built, including the two without usable names.
    ASSERT_EQ(layout->GetObjects().size(), 4u);
    // A missing name attribute and an empty one both leave the object with an empty name.
    for (int i = 0; i < 2; ++i)
        EXPECT_TRUE(screen.GetObject(layout->GetObjects()[i])->GetName().IsEmpty());
    // An empty name cannot be used to find any object.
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
    // keyCode "S" reads its first character. Stop is hidden, so the key goes unhandled.
    EXPECT_EQ(screen.KeyDown('S'), MessageResult::NotHandled);
    EXPECT_EQ(screen.KeyDown('G'), MessageResult::Handled); // the hidden background blocks nothing
    // With Cover visible on layer 10 over the whole screen, the second G press produces no click.
    // The single expected message comes from the first press.
    Find<BackgroundObject>("Cover")->SetVisible(true);
    screen.KeyDown('G');
    EXPECT_EQ(Messages(), std::vector<std::string>{"screen:ButtonClick:Go"});
}

TEST_F(LayoutTest, CreateTwiceDestroyOnce)
{
    Layout* layout = Load(R"(<layout name="L"><button name="A"/><ninebrush name="B"/></layout>)");
    layout->CreateObjects();
    const std::vector<ObjectHandle> first = layout->GetObjects();
    // A second call appends a new set of objects instead of replacing the first, so the first two
    // handles lead the list of four.
    layout->CreateObjects();
    const std::vector<ObjectHandle> both = layout->GetObjects();
    ASSERT_EQ(both.size(), 4u);
    EXPECT_TRUE(std::equal(first.begin(), first.end(), both.begin()));

    screen.RemoveObject(both[1]); // already gone: skipped
    // Removes every recorded handle, passing over the one already removed, and empties the record.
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
    // Runs CreateObjects and returns the engine_error text, or "no error" if nothing was thrown.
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
    // The message names the layout, the element, the entry's name, the attribute and the unloaded
    // resource. When the attribute is absent, as in "Unnamed", it says "which is missing" instead.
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
        // Looking up a layout name that was never loaded throws instead of returning null.
        Layout::Get(InternedName("Nowhere"));
        FAIL() << "no error";
    }
    catch (const engine_error& error)
    {
        EXPECT_STREQ(error.what(), "Layout \"Nowhere\" is not loaded.");
    }
    // "l" finds the layout "L", so layout lookup ignores case.
    EXPECT_EQ(Layout::Get(InternedName("l")), layout);
}
} // namespace
