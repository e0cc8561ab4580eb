// A horizontal slider: a thumb dragged along a channel chooses a value from
// 0 (thumb at the left end) to 1 (at the right end). The channel is a
// horizontal three-slice of channel items 0 to 2 stretched to the slider's
// width; the thumb list has one item per drawing state (0 normal, 1 under the
// mouse, 2 dragged, 3 disabled), item 0's width being the thumb's width.
//
// Only the thumb's opaque pixels (alpha above the sensitivity) take the
// mouse, unless the sensitivity is 0, which makes the whole bounds rectangle
// the slider. A press takes the capture without moving the thumb; dragging
// then moves it by the mouse's movement, kept within the channel, and every
// move sends "SliderValueChange" (sender: the slider's handle), also when the
// value stays. With snapping on, values go to the nearest of evenly spaced
// notches (of two equally near, the lower). SetValue sends nothing.
//
// Sound-list events (SoundListEvent): "Hot" when the mouse enters, "Down" on
// a press, "Snap" when a drag snaps to another notch (with snapping on but no
// notches, whenever a drag moves the value).
//
// A channel no wider than the thumb gives the value 0 everywhere. The images
// and sound list are not owned. UI thread only; only the constructor throws.
#pragma once

#include "Framework/ControlObject.h"

namespace Brantle
{
class SoundList;

namespace Graphics
{
class IImageList;
}

class SliderObject : public ControlObject
{
public:
    // Height: the taller of channel item 0 and thumb item 0. The thumb is
    // placed for the initial value; nothing is sent. Throws engine_error
    // naming the slider when either image list is null.
    SliderObject(InternedName name, float depth, const Vector2<float>& location,
                 Graphics::IImageList* channelImages, Graphics::IImageList* thumbImages, float width,
                 float initialValue);

    // "SliderValueChange".
    static InternedName ValueChangeMessageName();

    float GetValue() const;
    // Places the thumb for the value (snapped when snapping is on); sends and plays nothing.
    void SetValue(float value) { SetValueInternal(value, false); }
    // Snaps the value when snapping is on, places the thumb, and with notify
    // plays "Snap" when snapping is on and the value moved by more than 0.001
    // (to another notch, or anywhere when there are none) and sends
    // "SliderValueChange". Without snapping the value is not clamped.
    void SetValueInternal(float value, bool notify);
    // Thumb position (its left edge) to value and back.
    float ValueForPosition(float x) const;
    float PositionForValue(float value) const;
    float GetThumbX() const { return m_thumbX; }

    // Notches at i / (count - 1) for i = 0 .. count - 1. A count of 1 or less
    // has no notches to snap to: snapping then keeps the value.
    void SetNotchCount(int notchCount) { m_notchCount = notchCount; }
    int GetNotchCount() const { return m_notchCount; }
    // Notches every step: (int)(1 / step) + 1 of them (0.25 gives 5, 0.3 gives
    // 4 at 0, 1/3, 2/3, 1). A step that is not above 0 gives no notches.
    void SetNotchSpacing(float step);
    // Snapping on snaps the current value at once, silently.
    void SetSnapToNotches(bool snap);
    bool GetSnapToNotches() const { return m_snapToNotches; }

    // Sends "SliderValueChange" synchronously to the current screen.
    void FireValueChange();

    void SetAlphaSensitivity(int alphaSensitivity) { m_alphaSensitivity = alphaSensitivity; }
    int GetAlphaSensitivity() const { return m_alphaSensitivity; }
    // Null silences the events.
    void SetSoundList(SoundList* soundList) { m_soundList = soundList; }
    SoundList* GetSoundList() const { return m_soundList; }

    // The thumb item drawn: 3 disabled, else 2 while dragged (wherever the
    // mouse is), else 1 under the mouse, else 0.
    int GetThumbState() const;

    bool HitTestShape(int x, int y) const override;
    // Nothing while hidden.
    void Draw() override;
    MessageResult MouseMove(int x, int y) override;
    MessageResult MouseDown(MouseButton button, int x, int y) override;
    MessageResult MouseUp(MouseButton button, int x, int y) override;

private:
    float Range() const;

    Graphics::IImageList* m_channelImages;
    float m_thumbX = 0.0f;
    Graphics::IImageList* m_thumbImages;
    float m_dragOffset = 0.0f;
    bool m_hover = false;
    int m_alphaSensitivity = 25;
    int m_notchCount = 0;
    bool m_snapToNotches = false;
    SoundList* m_soundList = nullptr;
};
} // namespace Brantle
