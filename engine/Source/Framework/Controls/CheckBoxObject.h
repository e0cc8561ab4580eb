// The check box: flips between unchecked and checked on every completed click
// (press inside, release inside) and then sends "CheckBoxClick" with its
// handle, so handlers read the new state. Screens set the state silently with
// SetChecked.
//
// Images (required): the first half of the list shows the unchecked box, the
// second half the checked one, each ordered by drawing state (0 normal, 1
// under the mouse, 2 pressed, 3 disabled). More than 8 items: each state is a
// horizontal three-slice of three items (24 in all), stretched to the given
// width; otherwise one item per state (8 in all). The label stands 5 pixels
// right of the box, vertically centred on it. The shape test reads the
// unchecked normal picture, as the button's does.
//
// The images, font and sound list are not owned. UI thread only.
#pragma once

#include "Framework/ControlObject.h"
#include "Framework/Controls/ControlPressCycle.h"

#include <string>

namespace Brantle
{
class SoundList;

namespace Graphics
{
class IImageList;
}

class CheckBoxObject : public ControlObject
{
public:
    // text may be null (no label); font may be null. Throws engine_error
    // naming the check box when images is null.
    CheckBoxObject(InternedName name, float depth, const Vector2<float>& location,
                   Graphics::IImageList* images, float width, const wchar_t* text, Graphics::Font* font,
                   const ColorF& color);

    // "CheckBoxClick".
    static InternedName ClickMessageName();

    bool IsChecked() const { return m_checked; }
    // Stores the state; sends and plays nothing.
    void SetChecked(bool checked) { m_checked = checked; }
    // Flips the state, then sends "CheckBoxClick".
    void Toggle();

    // The button's state (3 disabled, 2 pressed, 1 under the mouse, 0), plus
    // half the item count when checked: the item a one-per-state list draws.
    int GetState() const;
    // More than 8 images: three-slices.
    bool IsThreeSlice() const;

    void SetAlphaSensitivity(int alphaSensitivity) { m_alphaSensitivity = alphaSensitivity; }
    int GetAlphaSensitivity() const { return m_alphaSensitivity; }
    // Kept for the layout's "sounds"; the check box plays its fixed sounds.
    void SetSoundList(SoundList* soundList) { m_soundList = soundList; }
    SoundList* GetSoundList() const { return m_soundList; }
    const std::wstring& GetText() const { return m_text; }

    bool HitTestShape(int x, int y) const override;
    void Draw() override;

    MessageResult MouseMove(int x, int y) override;
    MessageResult MouseDown(MouseButton button, int x, int y) override;
    MessageResult MouseUp(MouseButton button, int x, int y) override;

private:
    int GetBaseState() const;

    bool m_checked = false;
    ControlPressCycle m_press;
    Graphics::IImageList* m_images;
    std::wstring m_text;
    int m_alphaSensitivity = 25;
    SoundList* m_soundList = nullptr;
};
} // namespace Brantle
