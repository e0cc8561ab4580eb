/*
 * Keeps the list's items, its selection and its top-row index, and derives all geometry from the
 * image list and the font. The interior comes from the frame's edge items, and each row is placed
 * by its distance from the top row. Drawing, hit testing and scrolling to the bottom all go
 * through GetRowRect. SetSelection is the only writer of the selection, so every change, including
 * those made by RemoveItem, Clear and clicks, is reported.
 */
#include "Framework/Controls/ListObject.h"

#include "Base/EngineError.h"
#include "Framework/Controls/ControlImages.h"
#include "Graphics/DrawParams.h"
#include "Graphics/Font.h"
#include "Graphics/IImageList.h"
#include "Graphics/ImageListDrawing.h"
#include "Graphics/RenderState.h"
#include "Graphics/TextDrawing.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace Brantle
{
namespace
{
float ItemWidth(const Graphics::IImageList* images, int i)
{
    return static_cast<float>(images->GetWidth(i));
}

float ItemHeight(const Graphics::IImageList* images, int i)
{
    return static_cast<float>(images->GetHeight(i));
}
} // namespace

ListObject::ListObject(InternedName name, float depth, const Vector2<float>& location,
                       Graphics::IImageList* images, float width, float height, Graphics::Font* font,
                       const ColorF& textColor, const ColorF& selectedTextColor)
    : ControlObject(name, depth), m_images(images), m_selectedTextColor(selectedTextColor)
{
    // RequireImages throws for null images before anything measures them; the font is checked here
    // because the row height comes from its line height.
    ControlImages::RequireImages(images, "ListObject", name);
    if (!font)
        throw engine_error(__FILE__, __LINE__,
                           std::string("ListObject \"") + name.c_str() + "\" has no font.");
    SetColor(textColor);
    SetFont(font);
    SetBounds(Rect<float>(location.x, location.y, width, height));
}

InternedName ListObject::SelectionChangeMessageName()
{
    static const InternedName name("ListSelectionChange");
    return name;
}

int ListObject::AddItem(const std::wstring& text, int value)
{
    m_items.push_back(ListItem{text, value});
    return GetCount() - 1;
}

const ListItem& ListObject::ItemAt(int i) const
{
    if (i < 0 || i >= GetCount())
        throw std::out_of_range("ListObject: item " + std::to_string(i) + " of " +
                                std::to_string(GetCount()));
    return m_items[static_cast<std::size_t>(i)];
}

std::wstring ListObject::GetItemText(int i) const
{
    return ItemAt(i).text;
}

int ListObject::GetItemValue(int i) const
{
    return ItemAt(i).value;
}

void ListObject::RemoveItem(int i)
{
    if (i < 0 || i >= GetCount())
        return;
    m_items.erase(m_items.begin() + i);
    // Example: three items with row 2 selected; removing item 0 leaves a count of 2, so the
    // selection becomes 1 and is reported.
    const int count = GetCount();
    if (m_selection >= count)
        SetSelection(count - 1);
    if (m_firstVisible >= count)
        m_firstVisible = std::max(count - 1, 0);
}

void ListObject::Clear()
{
    m_items.clear();
    // The top row is reset before the selection is reported, so the list is already empty and at
    // the top when the message goes out.
    m_firstVisible = 0;
    SetSelection(-1);
}

void ListObject::SetSelection(int i)
{
    m_selection = i;
    SendControlMessage(SelectionChangeMessageName());
}

void ListObject::ScrollUp()
{
    m_firstVisible = std::max(0, m_firstVisible - 1);
}

void ListObject::ScrollDown()
{
    // The outer max keeps an empty list at 0, where count - 1 is -1.
    m_firstVisible = std::max(0, std::min(GetCount() - 1, m_firstVisible + 1));
}

void ListObject::ScrollToTop()
{
    m_firstVisible = 0;
}

void ListObject::ScrollToBottom()
{
    const Rect<float> interior = GetInteriorRect();
    const float rowHeight = GetRowHeight();
    // Counts the rows from the top row whose whole height fits the interior. Example: an interior
    // 100 high with rows 18 high fits the rows at offsets 0 to 72, while the one at 90 is cut to
    // 10; so 5 rows fit, and 12 items give a top row of 7.
    int last = m_firstVisible;
    for (int i = m_firstVisible; i < GetCount(); ++i)
        if (GetRowRect(i).Intersection(interior).height == rowHeight)
            last = i;
    const int visible = last - m_firstVisible + 1;
    m_firstVisible = std::max(0, GetCount() - visible);
}

Rect<float> ListObject::GetInteriorRect() const
{
    const Rect<float>& bounds = GetBounds();
    // The top inset is item 0's height while the height subtracts items 1 and 7; the left inset is
    // item 3's width.
    return Rect<float>(bounds.x + ItemWidth(m_images, 3), bounds.y + ItemHeight(m_images, 0),
                       bounds.width - (ItemWidth(m_images, 3) + ItemWidth(m_images, 5)),
                       bounds.height - (ItemHeight(m_images, 1) + ItemHeight(m_images, 7)));
}

float ListObject::GetRowHeight() const
{
    return static_cast<float>(GetFont()->GetLineHeight() + 2);
}

Rect<float> ListObject::GetRowRect(int i) const
{
    const Rect<float> interior = GetInteriorRect();
    const float rowHeight = GetRowHeight();
    // Rows before the top row get a negative offset and lie above the interior. Example: with an
    // interior 50 high and rows 18 high, the third visible row (offset 36) is 14 high and the
    // fourth (offset 54) gets -4.
    const float offset = static_cast<float>(i - m_firstVisible) * rowHeight;
    return Rect<float>(interior.x, interior.y + offset, interior.width,
                       std::min(rowHeight, interior.height - offset));
}

void ListObject::Draw()
{
    if (!IsVisible())
        return;
    Graphics::ICanvas* canvas = Graphics::GetCurrentCanvas();
    const Graphics::DrawParams& current = *Graphics::GetCurrentDrawParams();
    const Rect<float>& bounds = GetBounds();
    Graphics::DrawNineSliceAt(m_images, 0, bounds.x, bounds.y, bounds.width, bounds.height, current, canvas);

    // A copy of the current parameters, so the font, colour, alignment and clip set for each row
    // do not leak into the render state.
    Graphics::DrawParams params = current;
    params.font = GetFont();
    params.SetHAlign(0).SetVAlign(0);
    for (int i = m_firstVisible; i < GetCount(); ++i)
    {
        const Rect<float> row = GetRowRect(i);
        // Every later row lies wholly below the interior.
        if (row.height <= 0.0f)
            break;
        params.SetColor(IsSelected(i) ? m_selectedTextColor : GetColor());
        // Clipping to the row cuts the text of a partly visible last row at the interior's bottom.
        params.clipRect = Rect<int>(row);
        Graphics::DrawText(m_items[static_cast<std::size_t>(i)].text.c_str(), row.x, row.y, params, canvas);
    }
}

MessageResult ListObject::MouseDown(MouseButton, int x, int y)
{
    for (int i = 0; i < GetCount(); ++i)
    {
        if (GetRowRect(i).Contains(static_cast<float>(x), static_cast<float>(y)))
        {
            SetSelection(i);
            return MessageResult::Handled;
        }
    }
    return MessageResult::NotHandled;
}
} // namespace Brantle
