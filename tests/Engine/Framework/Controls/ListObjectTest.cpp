/*
 * Tests ListObject's geometry, hit testing, selection, item storage, scrolling and drawing through
 * a list named Accounts placed on the shared control screen. AddList builds a fresh list with
 * numbered items, updates the screen once and clears the journal, so Messages() counts only what
 * the test does afterwards. Table-driven tests build one list per case, then remove it and update,
 * so cases do not interact. Selection changes reach the screen as the journal line held in Change.
 */
#include "Framework/Controls/ListObject.h"

#include "Base/EngineError.h"
#include "Engine/Framework/Controls/ControlTestSupport.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace ControlTest;
using Brantle::Graphics::Testing::CanvasCall;
using Brantle::Graphics::Testing::FakeFont;

namespace
{
// The journal line produced each time the list reports its selection.
const std::string Change = "screen:ListSelectionChange:Accounts";

// A list at (100, 50), 120 x 50, framed by nine 5 x 5 pictures: its interior
// is (105, 55, 110, 40). The font's lines are 16 high, so rows are 18 apart
// and the third row shows only its top 4 pixels.
class ListObjectTest : public ControlScreenTest
{
protected:
    ListObject* AddList(int items)
    {
        // Item i gets the text "item" followed by i and the value 100 + i. The update brings the
        // list onto the screen.
        ListObject* list = Add(new ListObject(InternedName("Accounts"), 1.0f, Vector2<float>(100, 50),
                                              frame.get(), 120, 50, &font, ColorF::Black, selected));
        for (int i = 0; i < items; ++i)
            list->AddItem(L"item" + std::to_wstring(i), 100 + i);
        screen.Update(0.02f);
        journal.lines.clear();
        return list;
    }

    std::unique_ptr<Graphics::ImageList> frame = MakeImageList(9, 5, 5);
    FakeFont font{16};
    ColorF selected{1.0f, 0.0f, 0.0f, 1.0f};
};

TEST_F(ListObjectTest, GeometryOfTheInteriorAndRows)
{
    ListObject* list = AddList(5);
    // The interior is inset by the 5-pixel frame: 100 + 5, 50 + 5, 120 - 10, 50 - 10. Rows are the
    // line height 16 plus 2. Row 2 starts at 55 + 36 = 91 and is cut to 95 - 91 = 4.
    EXPECT_EQ(list->GetInteriorRect(), Rect<float>(105, 55, 110, 40));
    EXPECT_EQ(list->GetRowHeight(), 18);
    EXPECT_EQ(list->GetRowRect(0), Rect<float>(105, 55, 110, 18));
    EXPECT_EQ(list->GetRowRect(2), Rect<float>(105, 91, 110, 4));
    EXPECT_LE(list->GetRowRect(3).height, 0);
    list->ScrollDown();
    EXPECT_EQ(list->GetRowRect(0), Rect<float>(105, 37, 110, 18)); // above the interior, full height
}

TEST_F(ListObjectTest, ClicksSelectTheRowUnderTheMouse)
{
    struct Case
    {
        const char* what;
        int scrolledDown;
        int x, y;
        // Rows above the interior keep their full height, so after scrolling down 3 a click at y
        // 37 hits item 2 instead of being refused. x 214 and y 90 are the last pixels of row 1,
        // and 95 is the first pixel below the interior.
        int selection; // -1: the click is not taken
    } cases[] = {
        {"first row", 0, 110, 55, 0},
        {"second row, last pixel", 0, 214, 90, 1},
        {"the clipped third row", 0, 110, 94, 2},
        {"below the last visible row", 0, 110, 96, -1},
        {"the frame above the first row", 0, 110, 54, -1},
        {"right of the interior", 0, 215, 60, -1},
        {"above the interior after scrolling down 3", 3, 110, 55 - 18, 2},
        {"the top row after scrolling down 3", 3, 110, 55, 3},
    };
    for (const Case& c : cases)
    {
        ListObject* list = AddList(6);
        for (int i = 0; i < c.scrolledDown; ++i)
            list->ScrollDown();
        const MessageResult result = list->MouseDown(MouseButton::Left, c.x, c.y);
        EXPECT_EQ(result, c.selection >= 0 ? MessageResult::Handled : MessageResult::NotHandled) << c.what;
        EXPECT_EQ(list->GetSelection(), c.selection) << c.what;
        // Each click that is taken reports exactly one selection change.
        EXPECT_EQ(Messages().size(), c.selection >= 0 ? 1u : 0u) << c.what;
        list->Remove();
        screen.Update(0.02f);
    }
}

TEST_F(ListObjectTest, EveryClickReportsTheSelectionThroughTheScreen)
{
    ListObject* list = AddList(3);
    // The right button also selects. y 75 lies in row 1 (73 to 90), and the left click on the same
    // row reports again.
    screen.MouseDown(MouseButton::Right, 110, 75);
    screen.MouseDown(MouseButton::Left, 110, 75);
    EXPECT_EQ(list->GetSelection(), 1);
    EXPECT_EQ(Messages(), (std::vector<std::string>{Change, Change})); // also for the row already selected
}

TEST_F(ListObjectTest, RemovingAndClearingKeepTheSelectionInRange)
{
    struct Case
    {
        const char* what;
        int count;
        int selection;
        int removed; // -2: Clear
        int newSelection;
        int messages;
    } cases[] = {
        {"item 0 of 3 with 2 selected: the same item stays selected", 3, 2, 0, 1, 1},
        {"item 2 of 3 with 0 selected", 3, 0, 2, 0, 0},
        {"the selected item itself, in the middle", 3, 1, 1, 1, 0},
        {"the selected last item", 3, 2, 2, 1, 1},
        {"the only item", 1, 0, 0, -1, 1},
        {"no selection", 3, -1, 0, -1, 0},
        {"an index past the end does nothing", 3, 2, 3, 2, 0},
        {"a negative index does nothing", 3, 2, -1, 2, 0},
        {"clear with a selection", 3, 1, -2, -1, 1},
        {"clear without one still reports", 3, -1, -2, -1, 1},
    };
    // Removing an item before the selection shifts the selection down and reports it. Removing the
    // selected item keeps its index if that index is still valid, without a report, and otherwise
    // moves to the new last item and reports. Out-of-range indices are ignored, and Clear always
    // reports.
    for (const Case& c : cases)
    {
        ListObject* list = AddList(c.count);
        if (c.selection >= 0)
            list->SetSelection(c.selection);
        journal.lines.clear();
        if (c.removed == -2)
            list->Clear();
        else
            list->RemoveItem(c.removed);
        EXPECT_EQ(list->GetSelection(), c.newSelection) << c.what;
        EXPECT_EQ(Messages().size(), static_cast<std::size_t>(c.messages)) << c.what;
        list->Remove();
        screen.Update(0.02f);
    }
}

TEST_F(ListObjectTest, ItemsKeepTheirValuesAndBadIndicesThrow)
{
    ListObject* list = AddList(0);
    // AddItem returns the new item's index.
    EXPECT_EQ(list->AddItem(L"first", 7), 0);
    EXPECT_EQ(list->AddItem(L"second", -3), 1);
    // Removing shifts the later items down together with their values. Nothing was selected, so
    // the selection stays -1.
    list->RemoveItem(0);
    EXPECT_EQ(list->GetItemText(0), L"second");
    EXPECT_EQ(list->GetItemValue(0), -3);
    EXPECT_EQ(list->GetSelection(), -1);
    // Both an index past the end and a negative index throw std::out_of_range.
    EXPECT_THROW(list->GetItemText(1), std::out_of_range);
    EXPECT_THROW(list->GetItemValue(-1), std::out_of_range);
}

TEST_F(ListObjectTest, ScrollingStaysWithinTheItems)
{
    struct Case
    {
        const char* what;
        int count;
        int startDown; // ScrollDown calls first
        // The member function is invoked through the pointer with the ->* operator.
        void (ListObject::*scroll)();
        // ScrollDown stops once the last item is the top row, so that item can sit alone at the
        // top. An empty list stays at 0.
        int firstVisible;
    } cases[] = {
        {"down from the top", 10, 0, &ListObject::ScrollDown, 1},
        {"down on the last item keeps it at the top", 3, 2, &ListObject::ScrollDown, 2},
        {"down on an empty list", 0, 0, &ListObject::ScrollDown, 0},
        {"up at the top", 3, 0, &ListObject::ScrollUp, 0},
        {"up", 10, 4, &ListObject::ScrollUp, 3},
        {"to the top", 10, 4, &ListObject::ScrollToTop, 0},
        // Two rows are fully visible: the last two items fill them.
        {"to the bottom of 10", 10, 0, &ListObject::ScrollToBottom, 8},
        // Rows are counted from the current top row: with the last item on top, one.
        {"to the bottom with the last item on top", 10, 9, &ListObject::ScrollToBottom, 9},
        {"to the bottom from the middle", 10, 4, &ListObject::ScrollToBottom, 8},
        {"to the bottom of a list that fits", 2, 0, &ListObject::ScrollToBottom, 0},
        {"to the bottom of an empty list", 0, 0, &ListObject::ScrollToBottom, 0},
    };
    for (const Case& c : cases)
    {
        ListObject* list = AddList(c.count);
        for (int i = 0; i < c.startDown; ++i)
            list->ScrollDown();
        (list->*c.scroll)();
        EXPECT_EQ(list->GetFirstVisible(), c.firstVisible) << c.what;
        list->Remove();
        screen.Update(0.02f);
    }
}

TEST_F(ListObjectTest, RemovingPullsTheTopRowBackIntoTheList)
{
    ListObject* list = AddList(3);
    // The two scrolls make item 2 the top row. Removing it leaves two items, so the top moves back
    // to item 1, and an empty list returns to 0.
    list->ScrollDown();
    list->ScrollDown();
    list->RemoveItem(2);
    EXPECT_EQ(list->GetFirstVisible(), 1);
    list->RemoveItem(0);
    list->RemoveItem(0);
    EXPECT_EQ(list->GetFirstVisible(), 0);
}

TEST_F(ListObjectTest, DrawsTheVisibleRowsClippedWithTheSelectedColour)
{
    ListObject* list = AddList(5);
    // After one scroll, rows show items 1, 2 and 3. Selection 2 falls on row index 1, which draws
    // in the selected colour.
    list->ScrollDown();
    list->SetSelection(2);
    list->Draw();
    std::vector<CanvasCall> rows;
    for (const CanvasCall& call : canvas.calls)
        if (call.image == font.GetSheet() && call.x == 105) // the first glyph of each row
            rows.push_back(call);
    ASSERT_EQ(rows.size(), 3u); // items 1, 2 and the clipped 3; item 4 lies wholly below
    const Rect<int> clips[] = {{105, 55, 110, 18}, {105, 73, 110, 18}, {105, 91, 110, 4}};
    for (std::size_t i = 0; i < rows.size(); ++i)
    {
        EXPECT_EQ(rows[i].y, 55 + 18 * static_cast<float>(i));
        // Each row's clip is its row rectangle cut to the interior, so the third row is clipped to
        // 4 pixels.
        EXPECT_EQ(rows[i].params.clipRect, clips[i]);
        EXPECT_EQ(rows[i].params.color, i == 1 ? selected : ColorF::Black);
    }

    canvas.calls.clear();
    // A hidden list issues no canvas calls at all.
    list->SetVisible(false);
    list->Draw();
    EXPECT_TRUE(canvas.calls.empty());
}
TEST_F(ListObjectTest, ImagesAndFontAreRequired)
{
    // Constructs a list directly and returns the engine_error text, which names the list and
    // whichever of the two is null.
    auto message = [&](Graphics::IImageList* images, Graphics::Font* listFont) -> std::string
    {
        try
        {
            ListObject list(InternedName("Accounts"), 1.0f, Vector2<float>(0, 0), images, 120, 50, listFont,
                            ColorF::Black, selected);
        }
        catch (const engine_error& error)
        {
            return error.what();
        }
        return "no error";
    };
    EXPECT_EQ(message(nullptr, &font), "ListObject \"Accounts\" has no image list.");
    EXPECT_EQ(message(frame.get(), nullptr), "ListObject \"Accounts\" has no font.");
}

} // namespace
