// The options dialog of fixtures/OptionsDialog.xml built headless from its
// resource group, driven by a short script of mouse and key events through
// the screen's input dispatch, then drawn through the software canvas into
// <build>/artifacts/controls-layout.png for a person to look at: a dialog
// backdrop over a checkerboard, a title bar with a gear, two check boxes (the
// first checked), a volume slider dragged to about two thirds, three
// difficulty pills (Hard checked), a list of profiles scrolled down one row
// with its second entry selected, a scroll bar, a name field holding "Ann",
// and the Help, Apply (disabled), OK (under the mouse) and Cancel buttons; a
// button left behind the dialog in the top-left corner.
#include "Engine/Framework/Controls/ControlArt.h"
#include "Engine/Graphics/FontTestSupport.h"
#include "Engine/Graphics/PngWriter.h"
#include "Framework/ApplicationMode.h"
#include "Framework/Controls/ButtonObject.h"
#include "Framework/Controls/CheckBoxObject.h"
#include "Framework/Controls/Layout.h"
#include "Framework/Controls/LayoutResourceFactory.h"
#include "Framework/Controls/ListObject.h"
#include "Framework/Controls/RadioButtonObject.h"
#include "Framework/Controls/SliderObject.h"
#include "Framework/Controls/TextEditObject.h"
#include "Framework/CurrentModeScope.h"
#include "Framework/Message.h"
#include "Graphics/Image.h"
#include "Graphics/ImageCanvas.h"
#include "Graphics/ImageListResourceFactory.h"
#include "Graphics/ImageResourceFactory.h"
#include "Graphics/RenderState.h"
#include "Graphics/TrueTypeFontResourceFactory.h"
#include "Platform/KeyboardState.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

using namespace Brantle;

namespace
{
// A screen as a game would write one: it scrolls its list with the scroll
// bar's arrows and notes every control message as "Message:Sender".
class OptionsScreen : public ApplicationMode
{
public:
    OptionsScreen() : ApplicationMode(ModeDrawKind::Opaque) {}

    void HandleMessage(const Message& message) override
    {
        if (message.name == ObjectDatabase::ControlEnterMessageName() ||
            message.name == ObjectDatabase::ControlLeaveMessageName())
            return;
        const Object* sender = GetObject(message.sender);
        const std::string senderName = sender ? sender->GetName().c_str() : "?";
        messages.push_back(std::string(message.name.c_str()) + ":" + senderName);
        auto* list = dynamic_cast<ListObject*>(FindObject(InternedName("Profiles")));
        if (message.name == ButtonObject::ClickMessageName() && list)
        {
            if (senderName == "ProfilesScrollScrollDown")
                list->ScrollDown();
            else if (senderName == "ProfilesScrollScrollUp")
                list->ScrollUp();
        }
    }

    std::vector<std::string> messages;
};

struct Input
{
    enum Kind
    {
        Move,
        Down,
        Up,
        Key,
        ShiftKey,
    } kind;
    int x = 0; // the key code for keys
    int y = 0;
};

class LayoutSceneTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_files.AddFile(
            L"OptionsDialog.xml",
            Graphics::Testing::ReadSourceFile("tests/Engine/Framework/Controls/fixtures/OptionsDialog.xml"));
        for (const std::wstring face : {L"DejaVuSans", L"DejaVuSans-Bold"})
            m_files.AddFile(face + L".ttf",
                            Graphics::Testing::ReadSourceFile(
                                "data/fonts/" + std::string(face.begin(), face.end()) + ".ttf"));
        ControlTest::Art::PaintControlArt(m_files);

        ResourceManager* manager = ResourceManager::Instance();
        manager->SetFileSystem(&m_files);
        manager->RegisterFactory(L"image", new Graphics::ImageResourceFactory);
        manager->RegisterFactory(L"imagelist", new Graphics::ImageListResourceFactory);
        manager->RegisterFactory(L"layout", new LayoutResourceFactory);
        manager->RegisterFactory(L"truetype", new Graphics::TrueTypeFontResourceFactory);
        manager->Load(L"OptionsDialog", nullptr);
    }
    void TearDown() override
    {
        Platform::SetKeyModifiersOverride(nullptr);
        ResourceManager::Destroy();
    }

    template <typename T> T* Find(const char* name)
    {
        return dynamic_cast<T*>(m_screen.FindObject(InternedName(name)));
    }

    void Run(const std::vector<Input>& script)
    {
        for (const Input& input : script)
        {
            switch (input.kind)
            {
            case Input::Move:
                m_screen.MouseMove(input.x, input.y);
                break;
            case Input::Down:
                m_screen.MouseDown(MouseButton::Left, input.x, input.y);
                break;
            case Input::Up:
                m_screen.MouseUp(MouseButton::Left, input.x, input.y);
                break;
            case Input::Key:
            case Input::ShiftKey:
            {
                const Platform::KeyModifiers modifiers;
                Platform::SetKeyModifiersOverride(&modifiers);
                m_screen.KeyDown(input.x);
                // A letter key's character follows it as text, as the layout typed it.
                const bool shifted = input.kind == Input::ShiftKey;
                if (input.x >= 'A' && input.x <= 'Z')
                    m_screen.TextInput(
                        std::wstring(1, static_cast<wchar_t>(shifted ? input.x : input.x - 'A' + 'a')));
                m_screen.KeyUp(input.x);
                break;
            }
            }
            m_screen.Update(0.02f);
        }
    }

    // A press and release at one point, the mouse moving there first.
    static void Click(std::vector<Input>& script, int x, int y)
    {
        script.push_back({Input::Move, x, y});
        script.push_back({Input::Down, x, y});
        script.push_back({Input::Up, x, y});
    }

    Testing::MemoryFileSystem m_files;
    OptionsScreen m_screen;
};

std::uint32_t CheckerAt(int x, int y)
{
    return ((x / 16 + y / 16) % 2) ? 0xFF6A7A8A : 0xFF58687A;
}

TEST_F(LayoutSceneTest, ScriptedDialogSendsExactlyItsMessagesAndDraws)
{
    CurrentModeScope current(&m_screen);
    Layout* layout = Layout::Get(InternedName("OptionsDialog"));
    layout->CreateObjects();
    m_screen.Update(0.02f);
    // What the screen's Enter would do: fill the list, pick a default, disable what does not apply.
    auto* profiles = Find<ListObject>("Profiles");
    ASSERT_NE(profiles, nullptr);
    for (const wchar_t* name : {L"Ann", L"Bob", L"Cid", L"Dee", L"Eve", L"Fay"})
        profiles->AddItem(name, 0);
    Find<RadioButtonObject>("Easy")->SetChecked(true);
    Find<ButtonObject>("Apply")->SetEnabled(false);
    EXPECT_EQ(layout->GetObjects().size(), 21u); // every entry but the group and the two unknown elements

    const float rowHeight = profiles->GetRowRect(1).y - profiles->GetRowRect(0).y;
    const int secondRow = static_cast<int>(profiles->GetRowRect(1).y + rowHeight / 2);
    std::vector<Input> script;
    Click(script, 30, 20);   // "Behind", under the dialog's backdrop: nothing
    Click(script, 76, 88);   // the Music check box
    Click(script, 340, 170); // the Hard pill
    // Drag the volume thumb (at the slider's left end) 100 pixels right in two moves.
    script.push_back({Input::Move, 72, 166});
    script.push_back({Input::Down, 72, 166});
    script.push_back({Input::Move, 122, 166});
    script.push_back({Input::Move, 172, 166});
    script.push_back({Input::Up, 172, 166});
    Click(script, 100, secondRow); // the list's second row
    Click(script, 242, 280);       // the scroll bar's down arrow
    Click(script, 300, 236);       // the name field takes the focus
    script.push_back({Input::ShiftKey, 'A'});
    script.push_back({Input::Key, 'N'});
    script.push_back({Input::Key, 'N'});
    Click(script, 193, 312); // Apply is disabled: nothing
    // Cancel pressed, left and released outside: nothing.
    script.push_back({Input::Move, 381, 312});
    script.push_back({Input::Down, 381, 312});
    script.push_back({Input::Move, 381, 336});
    script.push_back({Input::Up, 381, 336});
    script.push_back({Input::Key, 27});        // Escape passes the field and fires Cancel
    script.push_back({Input::Key, 13});        // Return fires OK
    Click(script, 76, 312);                    // the text-only Help button
    script.push_back({Input::Move, 287, 312}); // rest over OK
    Run(script);

    EXPECT_EQ(m_screen.messages, (std::vector<std::string>{
                                     "CheckBoxClick:Music",
                                     "RadioButtonClick:Hard",
                                     "SliderValueChange:Volume",
                                     "SliderValueChange:Volume",
                                     "ListSelectionChange:Profiles",
                                     "ButtonClick:ProfilesScrollScrollDown",
                                     "TextEditChange:PlayerName",
                                     "TextEditChange:PlayerName",
                                     "TextEditChange:PlayerName",
                                     "ButtonClick:Cancel",
                                     "ButtonClick:Ok",
                                     "ButtonClick:Help",
                                 }));
    EXPECT_TRUE(Find<CheckBoxObject>("Music")->IsChecked());
    EXPECT_FALSE(Find<CheckBoxObject>("Effects")->IsChecked());
    EXPECT_FALSE(Find<RadioButtonObject>("Easy")->IsChecked());
    EXPECT_TRUE(Find<RadioButtonObject>("Hard")->IsChecked());
    EXPECT_NEAR(Find<SliderObject>("Volume")->GetValue(), 100.0f / 154.0f, 1e-5f);
    EXPECT_EQ(profiles->GetSelection(), 1);
    EXPECT_EQ(profiles->GetFirstVisible(), 1);
    EXPECT_EQ(Find<TextEditObject>("PlayerName")->GetText(), L"Ann");
    EXPECT_EQ(Find<ButtonObject>("Ok")->GetState(), 1);
    EXPECT_EQ(m_screen.GetCapture(), nullptr);

    Graphics::Image picture("controls-layout", 480, 360);
    for (int y = 0; y < picture.GetHeight(); ++y)
        for (int x = 0; x < picture.GetWidth(); ++x)
            picture.SetPixel(x, y, CheckerAt(x, y));
    Graphics::cImageCanvas canvas(&picture);
    Graphics::PushRenderState(Graphics::RenderState(&canvas, Graphics::GetDefaultDrawParams()));
    m_screen.Draw();
    Graphics::PopRenderState();

    // A few landmarks: the backdrop's fill, its transparent outer corner, the
    // checked pill darker than an unchecked one, the check mark's green.
    EXPECT_NE(picture.GetPixel(240, 270), CheckerAt(240, 270));
    EXPECT_EQ(picture.GetPixel(40, 343), CheckerAt(40, 343));
    const auto brightness = [&](int x, int y)
    {
        const std::uint32_t p = picture.GetPixel(x, y);
        return static_cast<int>((p >> 16 & 0xFF) + (p >> 8 & 0xFF) + (p & 0xFF));
    };
    EXPECT_LT(brightness(290, 170), brightness(290, 94));
    const std::uint32_t check = picture.GetPixel(64 + 10, 76 + 16);
    EXPECT_GT(check >> 8 & 0xFF, check >> 16 & 0xFF);

    const std::filesystem::path folder = std::filesystem::path(QUILLBECK_BINARY_DIR) / "artifacts";
    std::filesystem::create_directories(folder);
    std::string error;
    ASSERT_TRUE(Graphics::Testing::WritePng((folder / "controls-layout.png").string(), picture, error))
        << error;
}
} // namespace
