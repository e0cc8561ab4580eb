// The push button: images per drawing state (0 normal, 1 under the mouse,
// 2 pressed, 3 disabled), an optional centred label, a shape test against the
// opaque pixels of its normal image, rollover and click sounds, an optional
// key code, and the message "ButtonClick" (sender: the button's handle) when
// a press inside is released inside, or its key is pressed.
//
// Images: with more than 4 items the list holds one horizontal three-slice
// per state (items 3 x state .. 3 x state + 2) stretched to the given width;
// with 1 to 4 items item i is the whole picture of state i. A state without
// items draws no picture. The size comes from the images (a three-slice takes
// the given width), else from the label in the font, in which case the button
// is centred on the given location; else it is 0 x 0 and only its key fires it.
//
// Press cycle: a press inside takes the mouse capture (state 2 while the
// mouse stays inside, 0 outside); the release fires when inside and always
// lets the capture go. The images, font and sound list are not owned; the
// resource manager keeps them alive. UI thread only; nothing throws.
#pragma once

#include "Framework/ControlObject.h"

#include <string>

namespace Brantle
{
class SoundList;

namespace Graphics
{
class IImageList;
}

class ButtonObject : public ControlObject
{
public:
    // text may be null (no label); images and font may be null.
    ButtonObject(InternedName name, float depth, const Vector2<float>& location, Graphics::IImageList* images,
                 float width, const wchar_t* text, Graphics::Font* font, const ColorF& color);

    // "ButtonClick".
    static InternedName ClickMessageName();

    // Sends "ButtonClick" with this button's handle to the current screen,
    // synchronously: every handler has run when it returns.
    void Fire();

    // 3 disabled, else 2 captured with the mouse inside, else 1 mouse inside, else 0.
    int GetState() const;
    // More than 4 images: one three-slice per state.
    bool IsThreeSlice() const;

    // The alpha a pixel of the normal image must exceed to belong to the
    // button (0 to 255); 0 makes the whole bounds rectangle the button.
    void SetAlphaSensitivity(int alphaSensitivity) { m_alphaSensitivity = alphaSensitivity; }
    int GetAlphaSensitivity() const { return m_alphaSensitivity; }
    // Kept for the layout's "sounds"; the button plays its fixed sounds.
    void SetSoundList(SoundList* soundList) { m_soundList = soundList; }
    SoundList* GetSoundList() const { return m_soundList; }
    // The virtual-key code that fires the button; -1 for none.
    void SetKeyCode(int keyCode) { m_keyCode = keyCode; }
    int GetKeyCode() const { return m_keyCode; }
    // A muted button plays no rollover or click sound (it still fires).
    void SetMuted(bool muted) { m_muted = muted; }
    bool IsMuted() const { return m_muted; }

    const std::wstring& GetText() const { return m_text; }
    // A new label (screens take it from their text table); the bounds stay as
    // built, so a label-only button keeps its first size.
    void SetText(const std::wstring& text) { m_text = text; }
    Graphics::IImageList* GetImages() const { return m_images; }

    bool HitTestShape(int x, int y) const override;
    void Draw() override;

    // The key code fires the button whoever holds the focus.
    MessageResult KeyDown(int virtualKey) override;
    // Tracks hovering; always NotHandled so every object keeps seeing moves.
    MessageResult MouseMove(int x, int y) override;
    // Either mouse button. Handled when the point is on the button.
    MessageResult MouseDown(MouseButton button, int x, int y) override;
    MessageResult MouseUp(MouseButton button, int x, int y) override;

private:
    int m_keyCode = -1;
    bool m_hover = false;
    Graphics::IImageList* m_images;
    std::wstring m_text;
    int m_alphaSensitivity = 25;
    SoundList* m_soundList = nullptr;
    bool m_muted = false;
};
} // namespace Brantle
