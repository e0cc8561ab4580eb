/*
 * Implements the radio button on top of ControlPressCycle, which turns mouse events into hover,
 * capture and a completed click. The click checks the button and clears the rest of its group by
 * walking the current screen's objects of type "RadioButton". GetState picks the drawn picture,
 * and Draw switches the label's font and colour components to match the checked state.
 */
#include "Framework/Controls/RadioButtonObject.h"

#include "Framework/Controls/ControlImages.h"
#include "Framework/ObjectDatabase.h"
#include "Graphics/DrawParams.h"
#include "Graphics/DrawingHelpers.h"
#include "Graphics/IImageList.h"
#include "Graphics/RenderState.h"
#include "Graphics/TextDrawing.h"

#include <cmath>
#include <list>

namespace Brantle
{
RadioButtonObject::RadioButtonObject(InternedName group, InternedName name, float depth,
                                     const Vector2<float>& location, Graphics::IImageList* images,
                                     float width, const wchar_t* text, Graphics::Font* font,
                                     const ColorF& color, Graphics::Font* onFont, const ColorF& onColor)
    : ControlObject(name, depth), m_group(group), m_images(images), m_text(text ? text : L""), m_color(color),
      m_onColor(onColor), m_font(font), m_onFont(onFont), m_wrapWidth(width)
{
    ControlImages::RequireImages(images, "RadioButtonObject", name);
    SetColor(color);
    SetFont(font);
    SetVisible(true);
    // The height is item 0's; the width is the given one only for three-slices, otherwise item 0's
    // width. Example: 4 items of 20 x 20 give a 20 x 20 box whatever width says.
    const float height = static_cast<float>(images->GetHeight(0));
    SetBounds(Rect<float>(location.x, location.y,
                          IsThreeSlice() ? width : static_cast<float>(images->GetWidth(0)), height));
}

InternedName RadioButtonObject::ClickMessageName()
{
    static const InternedName name("RadioButtonClick");
    return name;
}

InternedName RadioButtonObject::TypeName()
{
    static const InternedName name("RadioButton");
    return name;
}

void RadioButtonObject::SetChecked(bool checked)
{
    m_checked = checked;
    ObjectDatabase* database = ObjectDatabase::GetCurrent();
    // Unchecking touches no other member, and without a current screen there is no group to clear.
    if (!checked || !database)
        return;
    // A copy: the database's list may change under a walk.
    const std::list<ObjectHandle> members = database->FindObjectsByType(TypeName());
    for (const ObjectHandle handle : members)
    {
        auto* other = dynamic_cast<RadioButtonObject*>(database->GetObject(handle));
        // dynamic_cast skips any object listed under the type name that is not a radio button;
        // members are cleared through the field, not SetChecked, so no new walk starts.
        if (other && other->GetGroup() == GetGroup() && other->GetName() != GetName())
            other->m_checked = false;
    }
}

void RadioButtonObject::Click()
{
    SetChecked(true);
    SendControlMessage(ClickMessageName());
}

int RadioButtonObject::GetState() const
{
    if (!IsEnabled())
        return 3;
    // Pressed means hovering while the mouse is captured; hovering without capture gives 1 unless
    // the button is checked.
    if ((m_press.IsHover() && HasCapture()) || m_checked)
        return 2;
    return m_press.IsHover() ? 1 : 0;
}

bool RadioButtonObject::IsThreeSlice() const
{
    return m_images->GetCount() > 4;
}

bool RadioButtonObject::HitTestShape(int x, int y) const
{
    return ControlImages::HitsNormalPicture(m_images, IsThreeSlice(), GetBounds(), x, y, m_alphaSensitivity);
}

void RadioButtonObject::Draw()
{
    if (!IsVisible())
        return;
    const Rect<float>& bounds = GetBounds();
    const bool threeSlice = IsThreeSlice();
    // A three-slice state uses three consecutive items, so state 2 starts at item 6.
    ControlImages::DrawStatePicture(m_images, threeSlice, threeSlice ? 3 * GetState() : GetState(), bounds);

    // With the on style the components are overwritten below, so "a font is
    // set" means the normal font: a missing onFont must not lose the label for good.
    if (m_text.empty() || !(m_hasOnStyle ? m_font : GetFont()))
        return;
    if (m_hasOnStyle)
    {
        SetFont(m_checked ? m_onFont : m_font);
        SetColor(m_checked ? m_onColor : m_color);
    }
    Graphics::DrawParams params = *Graphics::GetCurrentDrawParams();
    params.font = GetFont();
    params.SetColor(GetColor()).SetHAlign(Graphics::AlignCentre).SetVAlign(Graphics::AlignCentre);
    // Adding 0.5 before floor rounds the centre to a whole pixel: x 10 and width 25 give 23.
    const float x = std::floor(bounds.x + bounds.width / 2 + 0.5f);
    const float y = std::floor(bounds.y + bounds.height / 2 + 0.5f);
    if (m_wrapWidth == 0.0f)
        Graphics::DrawText(m_text.c_str(), x, y, params, Graphics::GetCurrentCanvas());
    else
        Graphics::DrawWrappedText(m_text.c_str(), x, y, m_wrapWidth, params, Graphics::GetCurrentCanvas());
}

MessageResult RadioButtonObject::MouseMove(int x, int y)
{
    return m_press.MouseMove(*this, x, y);
}

MessageResult RadioButtonObject::MouseDown(MouseButton, int x, int y)
{
    return m_press.MouseDown(*this, x, y);
}

MessageResult RadioButtonObject::MouseUp(MouseButton, int x, int y)
{
    // Click runs only through the callback that the press cycle calls when it completes a click.
    return m_press.MouseUp(*this, x, y, [this] { Click(); });
}
} // namespace Brantle
