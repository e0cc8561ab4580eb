// A one-line text entry field (the player's name on the new-profile screen).
// The field is a nine-slice of its image list (items 0 to 8); the text is
// drawn in the control's font and colour inside it, clipped to the text area
// and scrolled sideways so that the caret stays in view. While the field has
// the keyboard focus it takes keys and blinks its caret image (0.5 s shown,
// 0.5 s hidden, phase counted from the field's creation).
//
// Keys: Backspace, Delete, Home, End, Left and Right edit; the keys that type
// (letters, digits, space, punctuation, keypad) are taken without typing, and
// every other key (Enter, Tab, Escape, F-keys, keys under Ctrl or Alt) is left
// to other objects. The characters come as text (TextInput), as the desktop's
// keyboard layout typed them; text typed with Ctrl or Alt held
// (Platform::GetKeyEventModifiers; AltGr is no Alt there) is refused. A
// character is inserted only when it is printable Latin-1 (U+0020 to U+007E,
// U+00A0 to U+00FF: what every font of the engine can hold) and the field's
// font draws it; others are refused, never replaced. An edit that would make
// the text longer than the character limit, wider than the width limit or
// unacceptable to the text check is refused. Every editing key it handles,
// also a pure caret move, and every text that inserted something sends
// "TextEditChange" (sender: the field's handle); a key that types is taken
// silently (its text comes after it), and refused keys and text answer
// NotHandled and change nothing.
//
// A click inside takes the focus; a click elsewhere does not take it away
// (screens call SetFocus / ClearFocus). The field images, caret image and
// font are not owned; the font must not be changed to null. UI thread only;
// only the constructor throws.
#pragma once

#include "Framework/ControlObject.h"
#include "Graphics/ImageList.h"
#include "Graphics/ImageListAnimation.h"

#include <functional>
#include <string>

namespace Brantle
{
namespace Graphics
{
class Image;
}

class TextEditObject : public ControlObject
{
public:
    // Height: item 0's height + the interior + item 6's height, the interior
    // being the smallest multiple of item 3's height that holds the font's
    // line height (the line height itself when item 3 is not at least one
    // pixel high). Throws engine_error naming the field when the field
    // images or the font is null; a null caret image blinks nothing.
    TextEditObject(InternedName name, float depth, const Vector2<float>& location,
                   Graphics::IImageList* fieldImages, Graphics::Image* caretImage, float width,
                   Graphics::Font* font, const ColorF& color);
    ~TextEditObject() override;

    // "TextEditChange".
    static InternedName ChangeMessageName();

    const std::wstring& GetText() const { return m_text; }
    // Replaces the text, cut to the character limit, clamps the caret to its
    // end and scrolls the caret into view. Sends nothing; the width limit is
    // not applied.
    void SetText(const std::wstring& text);
    int GetCaretIndex() const { return m_caretIndex; }
    // Clamped to 0 .. the text's length.
    void SetCaretIndex(int index);
    // The most characters the text may hold; negative (-1) for no limit. A
    // longer text is cut at once.
    void SetMaxCharacters(int maxCharacters);
    int GetMaxCharacters() const { return m_maxCharacters; }
    // The widest the text may be in the font, in pixels; negative (-1) for
    // no limit. Only later keys are checked against it.
    void SetMaxStringWidth(int maxStringWidth) { m_maxStringWidth = maxStringWidth; }
    int GetMaxStringWidth() const { return m_maxStringWidth; }
    // A limit the field cannot measure itself (the width of the text where a
    // screen shows it elsewhere, in another font): false refuses the edited
    // text. Empty (the default): every text passes. Only later keys are
    // checked against it.
    void SetTextCheck(std::function<bool(const std::wstring&)> check) { m_textCheck = std::move(check); }

    // The text area's top-left relative to the field, its width and height.
    const Vector2<float>& GetTextOrigin() const { return m_textOrigin; }
    float GetTextAreaWidth() const { return m_textAreaWidth; }
    float GetInteriorHeight() const { return m_interiorHeight; }
    // The caret's position relative to the field before scrolling, and the
    // sideways scroll (0 or negative) added to text and caret when drawn.
    const Vector2<float>& GetCaretPosition() const { return m_caretPos; }
    float GetScroll() const { return m_scroll; }

    // Advances the caret's blinking.
    void Update(float dt) override;
    // Nothing while hidden; the caret only with the focus.
    void Draw() override;
    // Only with the focus; see above.
    MessageResult KeyDown(int virtualKey) override;
    // Only with the focus: inserts at the caret each character that may be
    // typed and keeps within the limits, skipping the others.
    MessageResult TextInput(const std::wstring& text) override;
    // A printable Latin-1 character the field's font draws.
    bool CanType(wchar_t c) const;
    // Either button: a click inside takes the focus (Handled).
    MessageResult MouseDown(MouseButton button, int x, int y) override;

private:
    // The edited text keeps within the character limit, the width limit and
    // the text check.
    bool WithinLimits(const std::wstring& text) const;

    Graphics::IImageList* m_fieldImages;
    Vector2<float> m_textOrigin;
    float m_textAreaWidth = 0.0f;
    float m_interiorHeight = 0.0f;
    // The caret image (not owned) and an empty image (owned): the two blink phases.
    Graphics::ImageList m_caretImages;
    Graphics::ImageListAnimation m_caretAnimation;
    float m_caretTime = 0.0f;
    Vector2<float> m_caretPos;
    float m_scroll = 0.0f;
    int m_caretIndex = 0;
    std::wstring m_text;
    int m_maxCharacters = -1;
    int m_maxStringWidth = -1;
    std::function<bool(const std::wstring&)> m_textCheck;
};
} // namespace Brantle
