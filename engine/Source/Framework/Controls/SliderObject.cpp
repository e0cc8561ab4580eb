/*
 * Implements the slider's value mapping and mouse handling. The value is not stored: it lives only
 * as the thumb's left edge m_thumbX, and GetValue converts that back through Range, the channel
 * width minus the thumb width. Every value change goes through SetValueInternal, which snaps to
 * notches when asked, places the thumb and, when notifying, plays Snap and sends the change
 * message. MouseDown takes the capture and records where in the thumb the press landed; MouseMove
 * turns the mouse x minus that offset into a clamped position and a value; MouseUp releases the
 * capture. The hover flag decides both the Hot sound and the thumb item drawn.
 */
#include "Framework/Controls/SliderObject.h"

#include "Framework/Controls/ControlImages.h"
#include "Framework/Controls/SoundListEvent.h"
#include "Graphics/IImageList.h"
#include "Graphics/ImageListDrawing.h"
#include "Graphics/RenderState.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace Brantle
{
namespace
{
// More notches than pixels on any screen; keeps a tiny spacing from overflowing the count.
constexpr float MaxNotchesPerUnit = 1.0e6f;
// Smaller value changes are not worth a "Snap".
constexpr float SnapSoundThreshold = 0.001f;

// Each event name is interned once, on first use, and the same name is returned on every later
// call.
InternedName HotEvent()
{
    static const InternedName name("Hot");
    return name;
}

InternedName DownEvent()
{
    static const InternedName name("Down");
    return name;
}

InternedName SnapEvent()
{
    static const InternedName name("Snap");
    return name;
}

// Image item sizes are read as floats so the layout arithmetic stays in float.
float ItemWidth(const Graphics::IImageList* images, int i)
{
    return static_cast<float>(images->GetWidth(i));
}

float ItemHeight(const Graphics::IImageList* images, int i)
{
    return static_cast<float>(images->GetHeight(i));
}
} // namespace

SliderObject::SliderObject(InternedName name, float depth, const Vector2<float>& location,
                           Graphics::IImageList* channelImages, Graphics::IImageList* thumbImages,
                           float width, float initialValue)
    : ControlObject(name, depth), m_channelImages(channelImages), m_thumbImages(thumbImages)
{
    // Both lists are checked before the height below reads item 0 of each.
    ControlImages::RequireImages(channelImages, "SliderObject", name);
    ControlImages::RequireImages(thumbImages, "SliderObject", name);
    SetBounds(Rect<float>(location.x, location.y, width,
                          std::max(ItemHeight(channelImages, 0), ItemHeight(thumbImages, 0))));
    // The thumb is placed only after the bounds exist, because PositionForValue reads them;
    // snapping is still off here, so the initial value is kept as given.
    SetValue(initialValue);
}

InternedName SliderObject::ValueChangeMessageName()
{
    static const InternedName name("SliderValueChange");
    return name;
}

// The distance the thumb's left edge can travel: bounds 200 wide with a thumb 20 wide give 180. It
// is zero or negative when the thumb is as wide as the channel or wider.
float SliderObject::Range() const
{
    return GetBounds().width - ItemWidth(m_thumbImages, 0);
}

float SliderObject::ValueForPosition(float x) const
{
    const float range = Range();
    // With bounds starting at x 100 and a range of 180, position 190 gives 0.5. A range not above
    // 0 yields 0 rather than dividing by it.
    return range > 0.0f ? (x - GetBounds().x) / range : 0.0f;
}

float SliderObject::PositionForValue(float value) const
{
    const float range = Range();
    // The inverse of ValueForPosition: with the same numbers, 0.5 gives 100 + 90 = 190.
    return GetBounds().x + (range > 0.0f ? value * range : 0.0f);
}

float SliderObject::GetValue() const
{
    // Recomputed from the thumb position on each call, so the value changes if the bounds or the
    // thumb width change.
    return ValueForPosition(m_thumbX);
}

void SliderObject::SetValueInternal(float value, bool notify)
{
    // Without snapping the value passes through as given, unclamped.
    float snapped = value;
    if (m_snapToNotches)
    {
        // Read before m_thumbX moves, so the Snap check compares the old and the new value.
        const float old = GetValue();
        float best = FLT_MAX;
        // Without notches (a count of 1 or less) the value stays as it is, but
        // a drag that moves it still plays "Snap".
        for (int i = 0; m_notchCount > 1 && i < m_notchCount; ++i)
        {
            // With 5 notches they sit at 0, 0.25, 0.5, 0.75 and 1. A value of 0.6 is 0.1 from 0.5
            // and 0.15 from 0.75, so it snaps to 0.5.
            const float notch =
                std::clamp(static_cast<float>(i) / static_cast<float>(m_notchCount - 1), 0.0f, 1.0f);
            const float distance = std::fabs(notch - value);
            // Strictly nearer: of two equally near notches the lower one stays.
            if (distance < best)
            {
                best = distance;
                snapped = notch;
            }
        }
        // Compared with the old value, so a drag that stays on the same notch plays nothing.
        if (notify && std::fabs(snapped - old) > SnapSoundThreshold)
            SoundListEvent::Play(m_soundList, SnapEvent());
    }
    m_thumbX = PositionForValue(snapped);
    // The change message goes out on every notified call, even when the value did not move.
    if (notify)
        FireValueChange();
}

void SliderObject::SetNotchSpacing(float step)
{
    // Written as a negated comparison so that NaN also clears the notches.
    if (!(step > 0.0f))
    {
        m_notchCount = 0;
        return;
    }
    // The cap keeps the float within int range before truncation. A step of 0.3 gives 3.33,
    // truncated to 3, plus 1 makes 4 notches.
    const float perUnit = std::min(1.0f / step, MaxNotchesPerUnit);
    m_notchCount = static_cast<int>(perUnit) + 1;
}

void SliderObject::SetSnapToNotches(bool snap)
{
    m_snapToNotches = snap;
    // Re-applied without notify, so turning snapping on jumps the thumb to the nearest notch
    // silently.
    SetValueInternal(GetValue(), false);
}

void SliderObject::FireValueChange()
{
    SendControlMessage(ValueChangeMessageName());
}

int SliderObject::GetThumbState() const
{
    if (!IsEnabled())
        return 3;
    if (HasCapture())
        return 2;
    return m_hover ? 1 : 0;
}

bool SliderObject::HitTestShape(int x, int y) const
{
    if (m_alphaSensitivity == 0)
        return true;
    // Coordinates are made relative to the thumb's top-left, with the float thumb position
    // truncated to whole pixels.
    const int alpha =
        m_thumbImages->GetAlpha(0, x - static_cast<int>(m_thumbX), y - static_cast<int>(GetBounds().y));
    return alpha > m_alphaSensitivity;
}

void SliderObject::Draw()
{
    if (!IsVisible())
        return;
    Graphics::ICanvas* canvas = Graphics::GetCurrentCanvas();
    const Graphics::DrawParams& params = *Graphics::GetCurrentDrawParams();
    const Rect<float>& bounds = GetBounds();
    // The channel is drawn first so the thumb lies over it.
    Graphics::DrawHorizontalThreeSlice(m_channelImages, bounds.x, bounds.y, bounds.width, params, canvas);
    Graphics::DrawImageListItem(m_thumbImages, GetThumbState(), m_thumbX, bounds.y, params, canvas);
}

MessageResult SliderObject::MouseMove(int x, int y)
{
    if (HasCapture())
    {
        const float left = GetBounds().x;
        // The upper bound uses max(Range, 0): a thumb wider than the channel then pins to the left
        // edge instead of inverting the clamp.
        const float position =
            std::clamp(static_cast<float>(x) - m_dragOffset, left, left + std::max(Range(), 0.0f));
        SetValueInternal(ValueForPosition(position), true);
    }
    const bool wasInside = m_hover;
    m_hover = HitTest(x, y);
    // Hover is recomputed after any drag; Hot plays only on entering, and not while dragging.
    if (!wasInside && m_hover && !HasCapture())
        SoundListEvent::Play(m_soundList, HotEvent());
    // Always NotHandled, so other objects also receive the move.
    return MessageResult::NotHandled;
}

MessageResult SliderObject::MouseDown(MouseButton, int x, int y)
{
    m_hover = HitTest(x, y);
    if (!m_hover)
        return MessageResult::NotHandled;
    SetCapture();
    // The offset from the thumb's left edge keeps the grabbed point under the mouse, so the press
    // alone does not move the thumb.
    m_dragOffset = static_cast<float>(x) - m_thumbX;
    SoundListEvent::Play(m_soundList, DownEvent());
    return MessageResult::Handled;
}

MessageResult SliderObject::MouseUp(MouseButton, int x, int y)
{
    m_hover = HitTest(x, y);
    if (HasCapture())
        ReleaseCapture();
    // A release counts as handled only over the slider, whether or not the press began there.
    return m_hover ? MessageResult::Handled : MessageResult::NotHandled;
}
} // namespace Brantle
