#include "Framework/Controls/TextEditObject.h"

#include "Base/EngineError.h"
#include "Engine/Framework/Controls/ControlTestSupport.h"
#include "Engine/Framework/WindowFakes.h"
#include "Framework/Controls/ButtonObject.h"
#include "Platform/KeyboardState.h"
#include "Platform/VirtualKeys.h"

#include <gtest/gtest.h>

using namespace ControlTest;
using Brantle::Graphics::Testing::CanvasCall;
using Brantle::Graphics::Testing::FakeFont;
using Brantle::Platform::KeyModifiers;

namespace
{
const std::string TextEditChange = "screen:TextEditChange:Name";

KeyModifiers Modifiers(const char* held)
{
    KeyModifiers modifiers;
    for (const char* c = held; *c; ++c)
    {
        modifiers.control |= *c == 'C';
        modifiers.alt |= *c == 'A';
    }
    return modifiers;
}

// Nine 4 x 5 field pictures, item 3 (the middle row) middleHeight high.
std::unique_ptr<Graphics::ImageList> MakeFieldImages(int middleHeight)
{
    auto list = std::make_unique<Graphics::ImageList>();
    for (int i = 0; i < 9; ++i)
        list->AddImage(std::make_unique<Graphics::Image>("field", 4, i == 3 ? middleHeight : 5));
    return list;
}

// A field at (100, 50), 88 wide: its text area starts 4 pixels in and is 80
// wide, room for 8 characters of the font (10 pixels each, lines 12 high).
class TextEditObjectTest : public ControlScreenTest
{
protected:
    TextEditObjectTest() { Platform::SetKeyModifiersOverride(&m_modifiers); }
    ~TextEditObjectTest() override { Platform::SetKeyModifiersOverride(nullptr); }

    TextEditObject* AddField(const std::wstring& text = L"", int caret = 0, bool focused = true)
    {
        TextEditObject* field =
            Add(new TextEditObject(InternedName("Name"), 1.0f, Vector2<float>(100, 50), fieldImages.get(),
                                   &caretImage, 88, &font, ColorF::Black));
        field->SetText(text);
        field->SetCaretIndex(caret);
        if (focused)
            field->SetFocus();
        screen.Update(0.02f);
        journal.lines.clear();
        return field;
    }

    void Hold(const char* held)
    {
        m_modifiers = Modifiers(held);
        Platform::SetKeyModifiersOverride(&m_modifiers);
    }

    std::unique_ptr<Graphics::ImageList> fieldImages = MakeFieldImages(5);
    Graphics::Image caretImage{"caret", 2, 12};
    FakeFont font{12};

private:
    KeyModifiers m_modifiers;
};

// Keys edit; none of them types, whatever its place on the keyboard: the
// characters come as text. The keys that type are taken, so that they reach
// no other object; under Ctrl or Alt they pass on as shortcuts.
TEST_F(TextEditObjectTest, KeyTable)
{
    enum Answer
    {
        Refused,
        Taken, // handled without a change or a message
        Edited,
    };
    struct Case
    {
        const char* what;
        const char* held; // C ctrl, A alt
        int key;
        int caret; // in "ab" before the key
        Answer answer;
        const wchar_t* text; // after the key
        int caretAfter;
    } cases[] = {
        {"letter", "", 'Q', 1, Taken, L"ab", 1},
        {"digit", "", '7', 1, Taken, L"ab", 1},
        {"space", "", 0x20, 1, Taken, L"ab", 1},
        {"period", "", 0xBE, 1, Taken, L"ab", 1},
        {"semicolon, the o umlaut of a German layout", "", 0xBA, 1, Taken, L"ab", 1},
        {"the key left of Z", "", 0xE2, 1, Taken, L"ab", 1},
        {"keypad 1", "", 0x61, 1, Taken, L"ab", 1},
        {"keypad *", "", 0x6A, 1, Taken, L"ab", 1},
        {"Ctrl with a letter", "C", 'A', 1, Refused, L"ab", 1},
        {"Alt with a digit", "A", '1', 1, Refused, L"ab", 1},
        {"Ctrl with punctuation", "C", 0xBD, 1, Refused, L"ab", 1},
        {"F1", "", 0x70, 1, Refused, L"ab", 1},
        {"F12", "", 0x7B, 1, Refused, L"ab", 1},
        {"Enter", "", 0x0D, 1, Refused, L"ab", 1},
        {"Tab", "", 0x09, 1, Refused, L"ab", 1},
        {"Escape", "", 0x1B, 1, Refused, L"ab", 1},
        {"Insert", "", 0x2D, 1, Refused, L"ab", 1},
        {"Up", "", 0x26, 1, Refused, L"ab", 1},
        {"Backspace", "", 0x08, 1, Edited, L"b", 0},
        {"Backspace at 0", "", 0x08, 0, Refused, L"ab", 0},
        {"Delete", "", 0x2E, 1, Edited, L"a", 1},
        {"Delete at the end", "", 0x2E, 2, Refused, L"ab", 2},
        {"Home", "", 0x24, 2, Edited, L"ab", 0},
        {"Home at 0", "", 0x24, 0, Edited, L"ab", 0},
        {"End", "", 0x23, 0, Edited, L"ab", 2},
        {"Left", "", 0x25, 1, Edited, L"ab", 0},
        {"Left at 0", "", 0x25, 0, Refused, L"ab", 0},
        {"Right", "", 0x27, 1, Edited, L"ab", 2},
        {"Right at the end", "", 0x27, 2, Edited, L"ab", 2},
    };
    for (const Case& c : cases)
    {
        Hold(c.held);
        TextEditObject* field = AddField(L"ab", c.caret);
        const MessageResult result = field->KeyDown(c.key);
        EXPECT_EQ(result, c.answer == Refused ? MessageResult::NotHandled : MessageResult::Handled) << c.what;
        EXPECT_EQ(field->GetText(), c.text) << c.what;
        EXPECT_EQ(field->GetCaretIndex(), c.caretAfter) << c.what;
        EXPECT_EQ(Messages(),
                  c.answer == Edited ? std::vector<std::string>{TextEditChange} : std::vector<std::string>{})
            << c.what;
        field->Remove();
        screen.Update(0.02f);
    }
}

// Typed text goes in at the caret as it came, character by character; what
// is no printable Latin-1 or what the font cannot draw is left out, never
// replaced, and text typed under Ctrl or Alt types nothing.
TEST_F(TextEditObjectTest, TextTable)
{
    font.widths[L'\u00FE'] = 0; // this font has no thorn
    struct Case
    {
        const char* what;
        const char* held; // C ctrl, A alt
        const wchar_t* typed;
        const wchar_t* text; // null: refused
        int caretAfter;
    } cases[] = {
        {"o umlaut", "", L"\u00F6", L"a\u00F6b", 2},
        {"sharp s", "", L"\u00DF", L"a\u00DFb", 2},
        {"e acute", "", L"\u00E9", L"a\u00E9b", 2},
        {"at sign", "", L"@", L"a@b", 2},
        {"capital", "", L"\u00C4", L"a\u00C4b", 2},
        {"space", "", L" ", L"a b", 2},
        {"tilde", "", L"~", L"a~b", 2},
        {"y diaeresis, the last of Latin-1", "", L"\u00FF", L"a\u00FFb", 2},
        {"no-break space", "", L"\u00A0", L"a\u00A0b", 2},
        {"several", "", L"\u00F6\u00DF", L"a\u00F6\u00DFb", 3},
        {"Cyrillic", "", L"\u0416", nullptr, 1},
        {"Chinese", "", L"\u4E2D", nullptr, 1},
        {"euro sign", "", L"\u20AC", nullptr, 1},
        {"a control character of Latin-1", "", L"\u0085", nullptr, 1},
        {"the last control character of Latin-1", "", L"\u009F", nullptr, 1},
        {"A macron, the first past Latin-1", "", L"\u0100", nullptr, 1},
        {"tab", "", L"\t", nullptr, 1},
        {"delete", "", L"\u007F", nullptr, 1},
        {"a character the font lacks", "", L"\u00FE", nullptr, 1},
        {"Cyrillic between letters", "", L"x\u0416y", L"axyb", 3},
        {"under Ctrl", "C", L"a", nullptr, 1},
        {"under Alt", "A", L"\u00F6", nullptr, 1},
    };
    for (const Case& c : cases)
    {
        Hold(c.held);
        TextEditObject* field = AddField(L"ab", 1);
        const MessageResult result = field->TextInput(c.typed);
        EXPECT_EQ(result, c.text ? MessageResult::Handled : MessageResult::NotHandled) << c.what;
        EXPECT_EQ(field->GetText(), c.text ? c.text : L"ab") << c.what;
        EXPECT_EQ(field->GetCaretIndex(), c.caretAfter) << c.what;
        EXPECT_EQ(Messages(), c.text ? std::vector<std::string>{TextEditChange} : std::vector<std::string>{})
            << c.what;
        field->Remove();
        screen.Update(0.02f);
    }
}

TEST_F(TextEditObjectTest, TheWidthLimitHoldsAlsoForAMiddleInsertion)
{
    font.widths[L'w'] = 11;
    TextEditObject* field = AddField(L"abcdefghi", 4); // 90 pixels
    field->SetMaxStringWidth(100);
    EXPECT_EQ(field->TextInput(L"w"), MessageResult::NotHandled); // would make 101
    EXPECT_EQ(field->GetText(), L"abcdefghi");
    EXPECT_EQ(field->GetCaretIndex(), 4);
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(field->TextInput(L"x"), MessageResult::Handled); // exactly 100
    EXPECT_EQ(field->GetText(), L"abcdxefghi");
    EXPECT_EQ(field->TextInput(L"y"), MessageResult::NotHandled);
    EXPECT_EQ(field->KeyDown(0x08), MessageResult::Handled); // deleting still works
    EXPECT_EQ(field->GetText(), L"abcdefghi");
}

TEST_F(TextEditObjectTest, TheCharacterLimitRefusesTheNinthLetter)
{
    TextEditObject* field = AddField();
    field->SetMaxCharacters(8);
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(field->TextInput(std::wstring(1, L'a' + i)), MessageResult::Handled);
    journal.lines.clear();
    // Of a text typed at once, what fits goes in.
    EXPECT_EQ(field->TextInput(L"hi"), MessageResult::Handled);
    EXPECT_EQ(field->GetText(), L"abcdefgh");
    journal.lines.clear();
    EXPECT_EQ(field->TextInput(L"z"), MessageResult::NotHandled);
    EXPECT_EQ(field->GetText(), L"abcdefgh");
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(field->KeyDown(0x08), MessageResult::Handled);
    EXPECT_EQ(field->GetText(), L"abcdefg");
}

// The check sees the whole edited text (here with a letter typed mid-text);
// a text it refuses leaves the field as it was and sends nothing.
TEST_F(TextEditObjectTest, TheTextCheckRefusesWhatItDoesNotAccept)
{
    TextEditObject* field = AddField(L"abd", 2);
    std::vector<std::wstring> seen;
    field->SetTextCheck(
        [&seen](const std::wstring& text)
        {
            seen.push_back(text);
            return text.find(L'z') == std::wstring::npos;
        });
    EXPECT_EQ(field->TextInput(L"c"), MessageResult::Handled);
    EXPECT_EQ(field->GetText(), L"abcd");
    journal.lines.clear();
    EXPECT_EQ(field->TextInput(L"z"), MessageResult::NotHandled);
    EXPECT_EQ(field->GetText(), L"abcd");
    EXPECT_EQ(field->GetCaretIndex(), 3);
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(seen, (std::vector<std::wstring>{L"abcd", L"abczd"}));
}

TEST_F(TextEditObjectTest, SetTextCutsToTheLimitAndClampsTheCaretSilently)
{
    TextEditObject* field = AddField(L"abcdefg", 7);
    field->SetMaxCharacters(5);
    EXPECT_EQ(field->GetText(), L"abcde");
    EXPECT_EQ(field->GetCaretIndex(), 5);
    EXPECT_EQ(field->GetCaretPosition(), Vector2<float>(54, 5));
    field->SetText(L"xy");
    EXPECT_EQ(field->GetCaretIndex(), 2);
    field->SetCaretIndex(-3);
    EXPECT_EQ(field->GetCaretIndex(), 0);
    EXPECT_TRUE(Messages().empty());
}

TEST_F(TextEditObjectTest, TheTextScrollsToKeepTheCaretInTheArea)
{
    TextEditObject* field = AddField();
    for (int i = 0; i < 10; ++i)
        field->TextInput(std::wstring(1, L'a' + i));
    // The caret, 100 pixels into the text, stays at the area's right edge.
    EXPECT_EQ(field->GetCaretPosition().x, 104);
    EXPECT_EQ(field->GetScroll(), -20);
    field->Draw();
    const CanvasCall* firstGlyph = nullptr;
    for (const CanvasCall& call : canvas.calls)
        if (call.image == font.GetSheet() && !firstGlyph)
            firstGlyph = &call;
    ASSERT_NE(firstGlyph, nullptr);
    EXPECT_EQ(firstGlyph->x, 100 + 4 - 20);
    EXPECT_EQ(firstGlyph->params.clipRect, Rect<int>(104, 55, 80, 15));

    field->KeyDown(0x25); // Left: still inside, no scrolling
    EXPECT_EQ(field->GetScroll(), -20);
    field->KeyDown(0x24); // Home: the caret goes to the left edge
    EXPECT_EQ(field->GetScroll(), 0);
    field->KeyDown(0x23); // End: back to the right edge
    EXPECT_EQ(field->GetScroll(), -20);
}

TEST_F(TextEditObjectTest, OnlyTheFocusedFieldTakesKeysAndShowsItsBlinkingCaret)
{
    TextEditObject* field = AddField(L"ab", 1, false);
    auto caretCalls = [&]
    {
        canvas.calls.clear();
        field->Draw();
        std::vector<CanvasCall> calls;
        for (const CanvasCall& call : canvas.calls)
            if (call.image == &caretImage)
                calls.push_back(call);
        return calls;
    };
    EXPECT_EQ(field->TextInput(L"c"), MessageResult::NotHandled);
    EXPECT_EQ(field->KeyDown(0x24), MessageResult::NotHandled);
    EXPECT_TRUE(caretCalls().empty());

    EXPECT_EQ(screen.MouseDown(MouseButton::Left, 120, 60), MessageResult::Handled);
    EXPECT_EQ(screen.GetFocus(), field);
    std::vector<CanvasCall> calls = caretCalls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].x, 100 + 14 - 1); // centred on the caret, 14 pixels into the field
    EXPECT_EQ(calls[0].y, 55);

    field->Update(0.6f); // the hidden half of the blink
    EXPECT_TRUE(caretCalls().empty());
    field->Update(0.5f);
    EXPECT_EQ(caretCalls().size(), 1u);

    // A click elsewhere leaves the focus where it is.
    EXPECT_EQ(screen.MouseDown(MouseButton::Left, 10, 10), MessageResult::NotHandled);
    EXPECT_EQ(screen.GetFocus(), field);
}

TEST_F(TextEditObjectTest, EnterIsLeftToAButtonWithThatKey)
{
    AddField();
    ButtonObject* ok = Add(new ButtonObject(InternedName("Ok"), 1.0f, Vector2<float>(0, 0), nullptr, 0,
                                            nullptr, nullptr, ColorF::Black));
    ok->SetKeyCode(0x0D);
    screen.Update(0.02f);
    EXPECT_EQ(screen.TextInput(L"k"), MessageResult::Handled);
    EXPECT_EQ(screen.KeyDown(0x0D), MessageResult::Handled);
    EXPECT_EQ(Messages(), (std::vector<std::string>{TextEditChange, "screen:ButtonClick:Ok"}));
}

TEST_F(TextEditObjectTest, TheInteriorHoldsTheLineInWholeRows)
{
    struct Case
    {
        int rowHeight;
        int lineHeight;
        float interior;
    } cases[] = {
        {5, 12, 15}, {5, 10, 10}, {20, 12, 20},
        {5, 0, 0},   {0, 12, 12}, // a middle row without height: the line height itself
    };
    for (const Case& c : cases)
    {
        auto images = MakeFieldImages(c.rowHeight);
        FakeFont lineFont(c.lineHeight);
        TextEditObject field(InternedName("Name"), 1.0f, Vector2<float>(100, 50), images.get(), &caretImage,
                             88, &lineFont, ColorF::Black);
        EXPECT_EQ(field.GetInteriorHeight(), c.interior) << c.rowHeight << " / " << c.lineHeight;
        EXPECT_EQ(field.GetBounds(), Rect<float>(100, 50, 88, 5 + c.interior + 5));
        EXPECT_EQ(field.GetTextOrigin(), Vector2<float>(4, 5));
        EXPECT_EQ(field.GetTextAreaWidth(), 80);
    }
}
TEST_F(TextEditObjectTest, FieldImagesAndFontAreRequiredTheCaretIsNot)
{
    EXPECT_THROW(TextEditObject(InternedName("Name"), 1.0f, Vector2<float>(0, 0), nullptr, &caretImage, 88,
                                &font, ColorF::Black),
                 engine_error);
    try
    {
        TextEditObject field(InternedName("Name"), 1.0f, Vector2<float>(0, 0), fieldImages.get(), &caretImage,
                             88, nullptr, ColorF::Black);
        ADD_FAILURE() << "no error";
    }
    catch (const engine_error& error)
    {
        EXPECT_STREQ(error.what(), "TextEditObject \"Name\" has no font.");
    }
    TextEditObject* field = Add(new TextEditObject(InternedName("Name"), 1.0f, Vector2<float>(100, 50),
                                                   fieldImages.get(), nullptr, 88, &font, ColorF::Black));
    field->SetFocus();
    field->TextInput(L"a");
    field->Draw(); // nothing to blink
    EXPECT_EQ(field->GetText(), L"a");
}

// Keys and text through the window, as the loop hands them on: by the time
// text is handled the modifiers held may already be those of the next key, so
// the field goes by the ones its event carries.
class TextEditThroughWindowTest : public ::testing::Test
{
protected:
    TextEditThroughWindowTest()
    {
        FrameworkTest::RecordingMode* screen = rig.Mode("screen");
        rig.window->RequestModeChange(screen, ModeChangePush);
        rig.window->Update(0.02f);
        field = new TextEditObject(InternedName("Name"), 1.0f, Vector2<float>(100, 50), fieldImages.get(),
                                   &caretImage, 400, &font, ColorF::Black);
        screen->AddObject(field);
        screen->SetFocus(field);
    }
    ~TextEditThroughWindowTest() override { Platform::SetKeyModifiersOverride(nullptr); }

    // As SDL hands a key on: its down, the text it typed (none: null), its up,
    // all with the event's modifiers, while the modifiers held now are others.
    void Press(Platform::WindowEvent::Type down, int key, const wchar_t* text, const char* inEvent,
               const char* heldNow)
    {
        const KeyModifiers held = Modifiers(heldNow);
        Platform::SetKeyModifiersOverride(&held);
        Platform::WindowEvent event;
        event.type = down;
        event.virtualKey = key;
        event.modifiers = Modifiers(inEvent);
        rig.window->WndProc(event);
        if (text)
        {
            Platform::WindowEvent typed = event;
            typed.type = Platform::WindowEvent::Type::Text;
            typed.text = text;
            rig.window->WndProc(typed);
        }
        event.type = down == Platform::WindowEvent::Type::KeyDown ? Platform::WindowEvent::Type::KeyUp
                                                                  : Platform::WindowEvent::Type::SysKeyUp;
        rig.window->WndProc(event);
    }

    // Declared before the rig: the screen's field draws on them until the window goes.
    std::unique_ptr<Graphics::ImageList> fieldImages = MakeFieldImages(5);
    Graphics::Image caretImage{"caret", 2, 12};
    FakeFont font{12};
    FrameworkTest::WindowRig rig;
    TextEditObject* field = nullptr;
};

TEST_F(TextEditThroughWindowTest, TheTextEventsModifiersDecide)
{
    using Type = Platform::WindowEvent::Type;
    struct Case
    {
        const char* what;
        Type type;
        int key;
        const wchar_t* text; // the text event after the key down; null: none
        const char* inEvent; // C ctrl, A alt
        const char* heldNow;
        const wchar_t* typed; // empty: nothing typed
    } cases[] = {
        {"a letter key without text", Type::KeyDown, 'R', nullptr, "", "", L""},
        {"a key of a German layout without text", Type::KeyDown, 0xBA, nullptr, "", "", L""},
        {"its text", Type::KeyDown, 0xBA, L"\u00F6", "", "", L"\u00F6"},
        {"text with Ctrl held now, not in the event", Type::KeyDown, 'R', L"r", "", "C", L"r"},
        {"text with Alt held now, not in the event", Type::KeyDown, 'R', L"r", "", "A", L"r"},
        {"AltGr text, a system key", Type::SysKeyDown, 'Q', L"@", "", "A", L"@"},
        {"Alt in the event, let go now", Type::SysKeyDown, 'R', L"r", "A", "", L""},
        {"Ctrl in the event, let go now", Type::KeyDown, 'R', L"r", "C", "", L""},
    };
    for (const Case& c : cases)
    {
        field->SetText(L"");
        Press(c.type, c.key, c.text, c.inEvent, c.heldNow);
        EXPECT_EQ(field->GetText(), c.typed) << c.what;
    }
}

TEST_F(TextEditThroughWindowTest, ANameOfAGermanLayoutComesOutAsTyped)
{
    // The keys' codes are those of their places on a US keyboard; the text
    // is what the layout gives them.
    const struct
    {
        int key;
        const wchar_t* text;
    } keys[] = {
        {'J', L"J"}, {0xBA, L"\u00F6"}, {'R', L"r"}, {'G', L"g"},       {' ', L" "}, {'S', L"S"},
        {'T', L"t"}, {'R', L"r"},       {'A', L"a"}, {0xBD, L"\u00DF"}, {'E', L"e"},
    };
    for (const auto& key : keys)
        Press(Platform::WindowEvent::Type::KeyDown, key.key, key.text, "", "");
    EXPECT_EQ(field->GetText(), L"J\u00F6rg Stra\u00DFe");
    Press(Platform::WindowEvent::Type::KeyDown, VK_BACK, nullptr, "", "");
    EXPECT_EQ(field->GetText(), L"J\u00F6rg Stra\u00DF");
}
} // namespace
