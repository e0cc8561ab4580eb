/*
 * Builds a check box whose image list holds an unchecked half followed by a checked half, so the
 * checked flag shifts the picture index into the second half. Hover and capture come from a shared
 * press helper, and MouseUp hands Toggle to it.
 */
#include "Framework/Controls/CheckBoxObject.h"

#include "Framework/Controls/ControlImages.h"
#include "Graphics/DrawParams.h"
#include "Graphics/DrawingHelpers.h"
#include "Graphics/IImageList.h"
#include "Graphics/RenderState.h"
#include "Graphics/TextDrawing.h"

#include <cmath>

namespace Brantle
{
namespace
{
// The label's gap to the right of the box.
constexpr float LabelGap = 5.0f;
} // namespace

CheckBoxObject::CheckBoxObject(InternedName name, float depth, const Vector2<float>& location,
                               Graphics::IImageList* images, float width, const wchar_t* text,
                               Graphics::Font* font, const ColorF& color)
    : ControlObject(name, depth), m_images(images), m_text(text ? text : L"")
{
    // Images are required here: the sizes below and every state lookup read them without a null
    // check.
    ControlImages::RequireImages(images, "CheckBoxObject", name);
    SetColor(color);
    SetFont(font);
    SetVisible(true);
    const float height = static_cast<float>(images->GetHeight(0));
    // A three-slice keeps the caller's width; otherwise item 0's width is used, with item 0's
    // height either way.
    SetBounds(Rect<float>(location.x, location.y,
                          IsThreeSlice() ? width : static_cast<float>(images->GetWidth(0)), height));
}

InternedName CheckBoxObject::ClickMessageName()
{
    static const InternedName name("CheckBoxClick");
    return name;
}

void CheckBoxObject::Toggle()
{
    // The flag flips before the message is sent, so receivers of CheckBoxClick see the new value.
    m_checked = !m_checked;
    SendControlMessage(ClickMessageName());
}

int CheckBoxObject::GetBaseState() const
{
    if (!IsEnabled())
        return 3;
    if (m_press.IsHover())
        return HasCapture() ? 2 : 1;
    return 0;
}

int CheckBoxObject::GetState() const
{
    // The checked half starts at count / 2: with 8 whole pictures, checked and under the mouse is
    // item 1 + 4 = 5.
    return GetBaseState() + (m_checked ? m_images->GetCount() / 2 : 0);
}

bool CheckBoxObject::IsThreeSlice() const
{
    // More than 8 items means three slices per state in each half.
    return m_images->GetCount() > 8;
}

bool CheckBoxObject::HitTestShape(int x, int y) const
{
    return ControlImages::HitsNormalPicture(m_images, IsThreeSlice(), GetBounds(), x, y, m_alphaSensitivity);
}

void CheckBoxObject::Draw()
{
    if (!IsVisible())
        return;
    const Rect<float>& bounds = GetBounds();
    if (IsThreeSlice())
        ControlImages::DrawStatePicture(
            m_images, true, 3 * GetBaseState() + (m_checked ? m_images->GetCount() / 2 : 0), bounds);
    else
        ControlImages::DrawStatePicture(m_images, false, GetState(), bounds);

    if (m_text.empty() || !GetFont())
        return;
    Graphics::DrawParams params = *Graphics::GetCurrentDrawParams();
    params.font = GetFont();
    params.SetColor(GetColor()).SetHAlign(Graphics::AlignNear).SetVAlign(Graphics::AlignCentre);
    // The label starts LabelGap to the right of the box, centred vertically and rounded to a whole
    // pixel.
    Graphics::DrawText(m_text.c_str(), bounds.x + bounds.width + LabelGap,
                       std::floor(bounds.y + bounds.height / 2 + 0.5f), params, Graphics::GetCurrentCanvas());
}

MessageResult CheckBoxObject::MouseMove(int x, int y)
{
    return m_press.MouseMove(*this, x, y);
}

MessageResult CheckBoxObject::MouseDown(MouseButton, int x, int y)
{
    return m_press.MouseDown(*this, x, y);
}

MessageResult CheckBoxObject::MouseUp(MouseButton, int x, int y)
{
    return m_press.MouseUp(*this, x, y, [this] { Toggle(); });
}
} // namespace Brantle
