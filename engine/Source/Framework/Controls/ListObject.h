// A list box: a nine-slice frame (items 0 to 8 of its image list) holding one
// row of text per item, each row the font's line height + 2 pixels high. A
// click selects the row under the mouse; the selected row's text takes the
// selected colour, the others the control's colour. Every selection change is
// reported as "ListSelectionChange" (sender: the list's handle), also when
// the same row is selected again.
//
// The list scrolls by whole rows only through its scrolling operations, which
// the screen calls (typically from a scroll bar's arrow buttons); it has no
// keyboard handling. Rows scrolled out above the top keep their place above
// the interior: a click there still selects them.
//
// The images and the font are required (the interior and the rows are
// measured with them); neither is owned. The font must not be changed to null.
// UI thread only.
#pragma once

#include "Framework/ControlObject.h"
#include "Framework/Controls/ListItem.h"

#include <vector>

namespace Brantle
{
namespace Graphics
{
class IImageList;
}

class ListObject : public ControlObject
{
public:
    // Throws engine_error naming the list when images or font is null.
    ListObject(InternedName name, float depth, const Vector2<float>& location, Graphics::IImageList* images,
               float width, float height, Graphics::Font* font, const ColorF& textColor,
               const ColorF& selectedTextColor);

    // "ListSelectionChange".
    static InternedName SelectionChangeMessageName();

    // Appends an item and returns its index; the selection is unchanged.
    int AddItem(const std::wstring& text, int value);
    // Throw std::out_of_range for an index outside 0 .. count - 1.
    std::wstring GetItemText(int i) const;
    int GetItemValue(int i) const;
    // Removes item i (an index outside the list does nothing). A selection at
    // or past the new count moves to the new last item (-1 when emptied) and
    // is reported; a selection above the removed item keeps its number and
    // so names the next item. The top row is pulled back into the list.
    void RemoveItem(int i);
    // Removes every item, scrolls to the top and reports the selection -1.
    void Clear();
    int GetCount() const { return static_cast<int>(m_items.size()); }

    // Stores the selection (-1 for none; not checked against the count) and
    // sends "ListSelectionChange" whatever the old value was.
    void SetSelection(int i);
    int GetSelection() const { return m_selection; }
    bool IsSelected(int i) const { return m_selection == i; }

    // The index shown in the top row: 0 .. count - 1 (0 when empty).
    int GetFirstVisible() const { return m_firstVisible; }
    void ScrollUp();
    void ScrollDown();
    void ScrollToTop();
    // The last item ends up in the last fully visible row (counting the rows
    // fully visible from the current top row).
    void ScrollToBottom();

    // The frame's inside: the bounds less the widths of items 3 and 5 and
    // the heights of items 1 and 7.
    Rect<float> GetInteriorRect() const;
    // Row i at the interior's width, cut at the interior's bottom (a height
    // of 0 or less below it); rows above the top row lie above the interior.
    Rect<float> GetRowRect(int i) const;
    float GetRowHeight() const;

    // Nothing while hidden.
    void Draw() override;
    // Either button: selects the first row that contains the point.
    MessageResult MouseDown(MouseButton button, int x, int y) override;

private:
    const ListItem& ItemAt(int i) const;

    Graphics::IImageList* m_images;
    ColorF m_selectedTextColor;
    std::vector<ListItem> m_items;
    int m_selection = -1;
    int m_firstVisible = 0;
};
} // namespace Brantle
