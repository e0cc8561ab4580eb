/*
 * Sizes a button from its images or its label, and turns hover, capture and the enabled flag into
 * a drawing state that picks the picture. A press and release inside, or the button's key, becomes
 * a ButtonClick message. MouseDown takes the capture, MouseMove keeps the hover flag current, and
 * MouseUp fires only while the capture is held, then releases it.
 */
#include "Framework/Controls/ButtonObject.h"

#include "Framework/Controls/ControlImages.h"
#include "Framework/Controls/ControlSound.h"
#include "Graphics/DrawParams.h"
#include "Graphics/DrawingHelpers.h"
#include "Graphics/Font.h"
#include "Graphics/IImageList.h"
#include "Graphics/RenderState.h"
#include "Graphics/TextDrawing.h"

#include <cmath>

namespace Brantle
{
ButtonObject::ButtonObject(InternedName name, float depth, const Vector2<float>& location,
                           Graphics::IImageList* images, float width, const wchar_t* text,
                           Graphics::Font* font, const ColorF& color)
    : ControlObject(name, depth), m_images(images), m_text(text ? text : L"")
{
    SetColor(color);
    SetFont(font);
    SetLocation(location);
    SetVisible(true);

    // A three-slice takes the caller's width and the height of item 0; a list of whole pictures
    // takes item 0's full size.
    if (IsThreeSlice())
        SetBounds(Rect<float>(location.x, location.y, width, static_cast<float>(images->GetHeight(0))));
    else if (images && images->GetCount() > 0)
        SetBounds(Rect<float>(location.x, location.y, static_cast<float>(images->GetWidth(0)),
                              static_cast<float>(images->GetHeight(0))));
    else if (font)
    {
        // A label-only button is centred on the given point.
        const float textWidth = static_cast<float>(font->GetTextWidth(m_text.c_str()));
        const float textHeight = static_cast<float>(font->GetLineHeight());
        // For example, a text 80 wide with line height 20 at (100, 50) gives bounds (60, 40, 80,
        // 20).
        SetBounds(
            Rect<float>(location.x - textWidth / 2, location.y - textHeight / 2, textWidth, textHeight));
    }
}

InternedName ButtonObject::ClickMessageName()
{
    static const InternedName name("ButtonClick");
    return name;
}

void ButtonObject::Fire()
{
    SendControlMessage(ClickMessageName());
}

int ButtonObject::GetState() const
{
    // Disabled is checked before hover, so a disabled button never shows as pressed.
    if (!IsEnabled())
        return 3;
    if (m_hover)
        return HasCapture() ? 2 : 1;
    return 0;
}

bool ButtonObject::IsThreeSlice() const
{
    return m_images && m_images->GetCount() > 4;
}

bool ButtonObject::HitTestShape(int x, int y) const
{
    if (!m_images || m_images->GetCount() == 0)
        return true;
    return ControlImages::HitsNormalPicture(m_images, IsThreeSlice(), GetBounds(), x, y, m_alphaSensitivity);
}

void ButtonObject::Draw()
{
    if (!IsVisible())
        return;
    const Rect<float>& bounds = GetBounds();
    const bool threeSlice = IsThreeSlice();
    // A three-slice state starts at item 3 x state, so pressed (2) draws items 6 to 8; whole
    // pictures use the state itself as the item.
    ControlImages::DrawStatePicture(m_images, threeSlice, threeSlice ? 3 * GetState() : GetState(), bounds);

    if (m_text.empty() || !GetFont())
        return;
    Graphics::DrawParams params = *Graphics::GetCurrentDrawParams();
    params.font = GetFont();
    params.SetColor(GetColor()).SetHAlign(Graphics::AlignCentre).SetVAlign(Graphics::AlignCentre);
    // Adding 0.5 and flooring rounds the centre to a whole pixel: x 10 and width 45 give 32.5,
    // which becomes 33.
    Graphics::DrawText(m_text.c_str(), std::floor(bounds.x + bounds.width / 2 + 0.5f),
                       std::floor(bounds.y + bounds.height / 2 + 0.5f), params, Graphics::GetCurrentCanvas());
}

MessageResult ButtonObject::KeyDown(int virtualKey)
{
    // With no key code (-1) or a different key, the key is left for other objects.
    if (m_keyCode == -1 || m_keyCode != virtualKey)
        return MessageResult::NotHandled;
    Fire();
    return MessageResult::Handled;
}

MessageResult ButtonObject::MouseMove(int x, int y)
{
    const bool wasHover = m_hover;
    m_hover = HitTest(x, y);
    if (!wasHover && m_hover && !m_muted)
        ControlSound::Play(ControlSound::RolloverSound);
    return MessageResult::NotHandled;
}

MessageResult ButtonObject::MouseDown(MouseButton, int x, int y)
{
    m_hover = HitTest(x, y);
    if (!m_hover)
        return MessageResult::NotHandled;
    // While it holds the capture, the button gets the following moves and the release even outside
    // its bounds, so MouseUp can fire or cancel the press.
    SetCapture();
    if (!m_muted)
        ControlSound::Play(ControlSound::ClickSound);
    return MessageResult::Handled;
}

MessageResult ButtonObject::MouseUp(MouseButton, int x, int y)
{
    m_hover = HitTest(x, y);
    // Read now: a handler of the click may move the button or change the hover.
    const bool inside = m_hover;
    // Without the capture, a release inside that began elsewhere does not fire.
    if (HasCapture())
    {
        if (inside)
            Fire();
        ReleaseCapture();
    }
    return inside ? MessageResult::Handled : MessageResult::NotHandled;
}
} // namespace Brantle
