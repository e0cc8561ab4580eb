// The radio button: a click (press inside, release inside) checks it,
// unchecks the other radio buttons of its group on the current screen and
// sends "RadioButtonClick" with its handle, also when it was checked already.
// It is unchecked only by SetChecked(false) or by another member of its group
// becoming checked. Group membership is the group name alone; members with
// the same name as this one (both unnamed, say) are not unchecked.
//
// Images (required) as the button's: more than 4 items are one three-slice
// per state, otherwise one item per state; a checked radio button draws the
// pressed state. The label is centred on the button, wrapped to the width
// given at construction unless that is 0, in the "on" font and colour while
// checked and in the normal ones otherwise.
//
// The images, fonts and sound list are not owned. UI thread only.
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

class RadioButtonObject : public ControlObject
{
public:
    // text may be null (no label); fonts may be null. The colour and font
    // components start with the normal colour and font. Throws engine_error
    // naming the radio button when images is null.
    RadioButtonObject(InternedName group, InternedName name, float depth, const Vector2<float>& location,
                      Graphics::IImageList* images, float width, const wchar_t* text, Graphics::Font* font,
                      const ColorF& color, Graphics::Font* onFont, const ColorF& onColor);

    // "RadioButtonClick".
    static InternedName ClickMessageName();
    // "RadioButton": every radio button is listed under this type name.
    static InternedName TypeName();

    InternedName GetTypeName() const override { return TypeName(); }
    virtual InternedName GetGroup() const { return m_group; }

    bool IsChecked() const { return m_checked; }
    // Stores the state; true also clears the other members of the group on the
    // current screen (silently, without further exclusion). Sends nothing.
    void SetChecked(bool checked);
    // SetChecked(true), then sends "RadioButtonClick".
    void Click();

    // 3 disabled, else 2 pressed or checked, else 1 under the mouse, else 0.
    int GetState() const;
    // More than 4 images: three-slices.
    bool IsThreeSlice() const;

    void SetAlphaSensitivity(int alphaSensitivity) { m_alphaSensitivity = alphaSensitivity; }
    int GetAlphaSensitivity() const { return m_alphaSensitivity; }
    // Kept for the layout's "sounds"; the radio button plays its fixed sounds.
    void SetSoundList(SoundList* soundList) { m_soundList = soundList; }
    SoundList* GetSoundList() const { return m_soundList; }
    const std::wstring& GetText() const { return m_text; }
    void SetText(const std::wstring& text) { m_text = text; }

    bool HitTestShape(int x, int y) const override;
    // Switches the font and colour components to the style of the checked
    // state before drawing the label; they keep it afterwards.
    void Draw() override;

    MessageResult MouseMove(int x, int y) override;
    MessageResult MouseDown(MouseButton button, int x, int y) override;
    MessageResult MouseUp(MouseButton button, int x, int y) override;

private:
    InternedName m_group;
    bool m_checked = false;
    ControlPressCycle m_press;
    Graphics::IImageList* m_images;
    std::wstring m_text;
    int m_alphaSensitivity = 25;
    SoundList* m_soundList = nullptr;
    ColorF m_color;
    ColorF m_onColor;
    Graphics::Font* m_font;
    Graphics::Font* m_onFont;
    bool m_hasOnStyle = true;
    float m_wrapWidth;
};
} // namespace Brantle
